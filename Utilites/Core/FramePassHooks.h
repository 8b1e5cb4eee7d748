#pragma once
// The static frame hooks of a layer above the registry (the resource-manager
// factory, the entity manager). That layer installs them at start-up; the
// registry calls them after its own singletons in each pass. Plain function
// pointers, so a frame allocates nothing; a slot left empty is skipped.

struct FramePassHooks {
    using Hook = void (*)(float fTime, float fDTime);

    Hook SingletonBeforeUpdate = nullptr;
    Hook SingletonUpdate = nullptr;
    Hook SingletonAfterUpdate = nullptr;
};
