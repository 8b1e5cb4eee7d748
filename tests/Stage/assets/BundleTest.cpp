/*
 * Writes a small source tree into a temporary folder, packs it with the Python bundle tool and
 * checks what the asset classes read back. The fixture's SetUp makes the tree, MakeBundle turns it
 * into a file, and BundleFile or AssetFolder serves entries out of it as text, bytes or node
 * templates. Templates are then instantiated in a test world, where references between nodes must
 * point into the new copy. The asynchronous cases attach an AssetLoader to a frame loop first,
 * because requests finish while that loop steps. The last case feeds documents straight to the
 * node loader from memory.
 */
#include "../TempDir.h"
#include "../scene/SceneTestSupport.h"

#include "Stage/assets/AssetFolder.h"
#include "Stage/assets/AssetLoader.h"
#include "Stage/assets/BundleFile.h"
#include "Stage/assets/NodeDocumentLoader.h"
#include "Stage/assets/TextAsset.h"
#include "Stage/scene/ComponentFactory.h"
#include "Stage/testkit/MemoryEntries.h"
#include "tests/TestPaths.h"

#include <gtest/gtest.h>

using stagetest::TempDir;

namespace {

// Nested into the screen document below as a template. Its target "Icon" is a path from its own
// root, so it must still resolve once the cell hangs under Grid/cell0.
const char* kCell = R"({"format": "stage.nodes/1",
  "root": {"name": "item_cell", "layer": 2,
           "components": [{"type": "test.holder", "settings": {"target": "Icon", "value": 7}}],
           "children": [{"name": "Icon"}]}})";

// One document holding the awkward cases together: a string where the holder's value wants a
// number, an unregistered component kind, an inactive parent, and a template child that overrides
// name and position but leaves the layer to the template.
const char* kScreen = R"({"format": "stage.nodes/1",
  "root": {"name": "Bag", "tag": "UI", "layer": 5,
           "transform": {"position": [1, 2, 3], "rotation": [0, 90, 0], "scale": [2, 2, 2]},
           "components": [{"type": "test.holder",
                           "settings": {"target": "Grid/cell0/Icon", "peer": "Grid/cell0", "value": "bad"}},
                          {"type": "no.such.kind"}],
           "children": [{"name": "Grid", "active": false,
                         "children": [{"template": "cells/item_cell", "name": "cell0",
                                       "transform": {"position": [0, -40, 0]}}]}]}})";

class Bundles : public ::testing::Test {
protected:
    void SetUp() override {
        // The component factory is shared by the whole process, so it is emptied before the one
        // kind these documents use is registered, and again in TearDown, which keeps the
        // registration from reaching other tests.
        stage::ComponentFactory::ResetInstance();
        stage::ComponentFactory::GetInstance().Register<scenetest::Holder>("test.holder");
        dir.Write("src/ui_bag.json", kScreen);
        dir.Write("src/cells/item_cell.json", kCell);
        // The first three bytes are a UTF-8 byte order mark; Text() is expected to come back
        // without it.
        dir.Write("src/csv.txt", "\xEF\xBB\xBFid,name\n1,sword\n");
        // The length is given because the first byte is zero: built from the bare literal, the
        // string would end there and the file would be empty.
        dir.Write("src/blob.bin", std::string("\x00\x01\xFF", 3));
    }
    void TearDown() override { stage::ComponentFactory::ResetInstance(); }

    // Packs the current state of src, so files a test adds beforehand are included. The path comes
    // back even when the tool fails: a fatal assertion cannot be used in a function that returns a
    // value, so the failure is recorded and the caller's own checks run on.
    std::filesystem::path MakeBundle(const std::string& name) {
        const auto out = dir / name;
        const std::string cmd = std::string(TERVALO_PYTHON) + " " + TERVALO_SOURCE_DIR +
                                "/tools/bundle/make_bundle.py " + (dir / "src").string() + " " + out.string() +
                                " > /dev/null";
        EXPECT_EQ(stagetest::Run(cmd), 0);
        return out;
    }

    TempDir dir;
};

TEST_F(Bundles, ToolBuiltBundleGivesTextBinaryAndNodeTemplates) {
    auto bundle = stage::BundleFile::Open(MakeBundle("csv.bundle"));
    ASSERT_NE(bundle, nullptr);
    EXPECT_EQ(bundle->Name(), "csv");
    // Entry names come sorted and without their extension, while the folder part stays:
    // src/cells/item_cell.json becomes "cells/item_cell".
    EXPECT_EQ(bundle->EntryNames(), (std::vector<std::string>{"blob", "cells/item_cell", "csv", "ui_bag"}));
    EXPECT_EQ(bundle->MainAssetName(), "csv");  // named like the bundle
    auto csv = bundle->LoadAsset<stage::TextAsset>("csv");
    ASSERT_NE(csv, nullptr);
    EXPECT_EQ(csv->Text(), "id,name\n1,sword\n");
    EXPECT_EQ(bundle->LoadAsset<stage::TextAsset>("blob")->Bytes(), (std::vector<std::uint8_t>{0, 1, 255}));
    EXPECT_EQ(bundle->LoadAsset("missing"), nullptr);

    auto tpl = bundle->LoadAsset<stage::NodeTemplate>("ui_bag");
    ASSERT_NE(tpl, nullptr);
    EXPECT_EQ(bundle->LoadAsset("ui_bag"), tpl);  // cached
    // Unloading with false must leave assets already handed out usable; the template is
    // instantiated only after this point to prove it.
    bundle->Unload(false);
    EXPECT_TRUE(bundle->IsUnloaded());

    scenetest::Rig rig;
    stage::SceneNode* bag = rig.world.Instantiate(*tpl);
    EXPECT_EQ(bag->Name(), "Bag");
    EXPECT_EQ(bag->Tag(), "UI");
    EXPECT_EQ(bag->Layer(), 5);
    EXPECT_EQ(bag->GetPlacement().LocalScale(), stage::Vector3(2.0f));
    EXPECT_NEAR(bag->GetPlacement().LocalEulerAngles().y, 90.0f, 1e-3f);
    EXPECT_EQ(bag->Components().size(), 1u);  // the unknown kind is left out

    stage::SceneNode* cell = bag->FindChild("Grid/cell0");
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->Layer(), 2);                                    // from the nested document
    EXPECT_EQ(cell->GetPlacement().LocalPosition(), stage::Vector3(0, -40, 0));  // overridden
    // The cell itself is not switched off. It is inactive through its parent Grid, which the
    // document marks "active": false.
    EXPECT_FALSE(cell->ActiveInHierarchy());
    auto* h = bag->GetComponent<scenetest::Holder>();
    EXPECT_EQ(h->target.Get(), bag->FindChild("Grid/cell0/Icon"));  // into the copy, not the template
    // The path names a node, but the field refers to a component, so it resolves to the Holder on
    // that node.
    EXPECT_EQ(h->peer.Get(), cell->GetComponent<scenetest::Holder>());
    EXPECT_EQ(h->value, -1);  // wrong kind: default
    auto* ch = cell->GetComponent<scenetest::Holder>();
    EXPECT_EQ(ch->value, 7);
    EXPECT_EQ(ch->target.Get(), cell->FindChild("Icon"));  // relative to its own document
}

TEST_F(Bundles, ToolOutputIsRepeatableAndRefusesClashingNames) {
    // Both bundles come from the same tree under different output names, so equal bytes mean the
    // name leaves no trace in the file.
    const std::string first = stagetest::ReadFile(MakeBundle("one.bundle"));
    const std::string second = stagetest::ReadFile(MakeBundle("two.bundle"));
    EXPECT_EQ(first, second);
    dir.Write("src/csv.json", "{}");  // "csv" twice once extensions go
    const std::string cmd = std::string(TERVALO_PYTHON) + " " + TERVALO_SOURCE_DIR + "/tools/bundle/make_bundle.py " +
                            (dir / "src").string() + " " + (dir / "three.bundle").string() + " > /dev/null 2>&1";
    // A clash must show in the exit code and leave no output behind, so a build step cannot pick
    // up a half-made bundle.
    EXPECT_NE(stagetest::Run(cmd), 0);
    EXPECT_FALSE(std::filesystem::exists(dir / "three.bundle"));
}

TEST_F(Bundles, PythonZipfileBundleIsReadToo) {
    const auto out = dir / "py.bundle";
    // Writes an archive without the bundle tool, to show that the reader copes with a plain
    // deflated zip. It holds one entry of 10000 equal bytes, which must come back at full size,
    // and one explicit folder entry.
    const std::string cmd = std::string(TERVALO_PYTHON) + " -c \"import zipfile,sys; z=zipfile.ZipFile(sys.argv[1],'w'," +
                            "zipfile.ZIP_DEFLATED); z.writestr('a/b', 'x'*10000); z.writestr('dir/', ''); z.close()\" " +
                            out.string();
    ASSERT_EQ(stagetest::Run(cmd), 0);
    auto bundle = stage::BundleFile::Open(out);
    ASSERT_NE(bundle, nullptr);
    EXPECT_EQ(bundle->EntryNames(), (std::vector<std::string>{"a/b"}));  // folders are not assets
    EXPECT_EQ(bundle->ReadEntry("a/b")->size(), 10000u);
}

TEST_F(Bundles, MissingTruncatedOrDamagedBundlesFailCleanly) {
    EXPECT_EQ(stage::BundleFile::Open(dir / "nope.bundle"), nullptr);
    const std::string good = stagetest::ReadFile(MakeBundle("good.bundle"));
    EXPECT_EQ(stage::BundleFile::FromBytes({}, "empty"), nullptr);
    // Starts with the signature of a zip entry header but ends after six bytes, so checking the
    // signature alone would not be enough.
    EXPECT_EQ(stage::BundleFile::FromBytes({'P', 'K', 3, 4, 0, 0}, "junk"), nullptr);
    // A zip keeps its central directory at the end, so the first half still begins like a valid
    // archive but has lost its index.
    std::vector<std::uint8_t> cut(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(good.size() / 2));
    EXPECT_EQ(stage::BundleFile::FromBytes(cut, "cut"), nullptr);

    // Flip a byte inside the first entry's compressed data: the archive
    // opens (its directory is whole) but that entry refuses to read.
    std::vector<std::uint8_t> bad(good.begin(), good.end());
    // A zip entry header has 30 fixed bytes, with the name length at 26 and the extra field length
    // at 28, both low byte first. The data follows name and extra field: a 4-byte name and no
    // extra field put it at byte 34. The bytes are read as unsigned, since a negative char would
    // spoil the sum.
    const std::size_t nameLen = bad[26] | (bad[27] << 8);
    const std::size_t extraLen = bad[28] | (bad[29] << 8);
    bad[30 + nameLen + extraLen] ^= 0xFF;
    auto b = stage::BundleFile::FromBytes(bad, "bad");
    ASSERT_NE(b, nullptr);
    // This relies on the first entry in the file also being the first in the sorted name list;
    // otherwise the damage would sit in another entry.
    EXPECT_FALSE(b->ReadEntry(b->EntryNames().front()).has_value());
    EXPECT_EQ(b->LoadAsset(b->EntryNames().front()), nullptr);
    EXPECT_TRUE(b->ReadEntry("csv").has_value());  // the others are fine
}

TEST_F(Bundles, LoadsCompleteInALaterFrameAndRoutinesCanWaitForThem) {
    scenetest::Rig rig;
    stage::AssetLoader loader;
    loader.Attach(rig.loop);
    auto req = loader.LoadBundleAsync(MakeBundle("ui.bundle"));
    auto missing = loader.LoadBundleAsync(dir / "missing.bundle");
    EXPECT_FALSE(req->IsDone());
    int callbacks = 0;
    // Success adds 1 and failure 100, so the sum of 1 checked below proves both that the callback
    // ran once and that it saw a success.
    req->OnCompleted([&](stage::LoadRequest& r) { callbacks += r.Succeeded() ? 1 : 100; });
    rig.Step();
    ASSERT_TRUE(req->Succeeded());
    EXPECT_EQ(callbacks, 1);
    EXPECT_TRUE(missing->IsDone());
    EXPECT_FALSE(missing->Succeeded());
    EXPECT_FALSE(missing->Error().empty());

    struct Waiter : stage::NodeComponent {
        std::shared_ptr<stage::AssetRequest> req;
        // Stays -1 if the routine never gets past its wait, which tells that apart from resuming
        // in a wrong frame.
        std::int64_t doneFrame = -1;
        stage::Routine Wait() {
            co_await req;
            doneFrame = GetWorld()->Clock().FrameCount();
        }
    };
    auto* w = rig.world.CreateNode("w")->AddComponent<Waiter>();
    // The request must be stored before the routine starts, because Wait reads it from the
    // component.
    w->req = loader.LoadAssetAsync(req->Bundle(), "ui_bag");
    w->StartRoutine(w->Wait());
    EXPECT_FALSE(w->req->IsDone());
    rig.Step();  // frame 2: the load completes at its start, the routine goes on after the frame hooks
    EXPECT_TRUE(w->req->Succeeded());
    EXPECT_EQ(w->doneFrame, 2);
    EXPECT_NE(w->req->As<stage::NodeTemplate>(), nullptr);
}

TEST_F(Bundles, ALoadAskedForByAFrameHookCompletesBeforeTheRoutinesOfThatFrame) {
    scenetest::Rig rig;
    stage::AssetLoader loader;
    loader.Attach(rig.loop);
    struct Asker : stage::NodeComponent {
        stage::AssetLoader* loader = nullptr;
        std::filesystem::path path;
        std::shared_ptr<stage::BundleRequest> req;
        bool doneInsideCall = false;
        std::int64_t doneFrame = -1;
        void OnFrame() override {
            // The hook runs in each frame, so the stored request doubles as the mark that the load
            // has been asked for.
            if (req) return;
            req = loader->LoadBundleAsync(path);
            doneInsideCall = req->IsDone();
            StartRoutine(Wait());
        }
        stage::Routine Wait() {
            co_await req;
            doneFrame = GetWorld()->Clock().FrameCount();
        }
    };
    // With nothing queued both passes rest; the request wakes them.
    const std::size_t resting = rig.loop.CalledCount(stage::FramePhase::Routines);
    auto* a = rig.world.CreateNode("a")->AddComponent<Asker>();
    a->loader = &loader;
    a->path = MakeBundle("ui.bundle");
    // One step covers the whole path: the hook asks during the frame phase, the load completes
    // after it, and the waiting routine resumes in the same frame, hence doneFrame 1.
    rig.Step();
    EXPECT_FALSE(a->doneInsideCall);
    EXPECT_TRUE(a->req->Succeeded());
    EXPECT_EQ(a->doneFrame, 1);
    EXPECT_EQ(rig.loop.CalledCount(stage::FramePhase::Routines), resting);  // done: both rest again
    loader.Detach();
    rig.Step();  // no pass of a detached loader
    // A detached loader still accepts a request, but with no pass in the loop the request stays
    // pending however often the loop steps.
    auto late = loader.LoadBundleAsync(MakeBundle("ui.bundle"));
    rig.Step();
    EXPECT_FALSE(late->IsDone());
}

TEST_F(Bundles, RawFolderModeReadsTheSameFilesAndRefusesEscapes) {
    auto folder = std::make_shared<stage::AssetFolder>(dir / "src");
    // Folder names carry their extension, unlike bundle entries, yet the template reference
    // "cells/item_cell" inside the document still finds its .json file.
    auto tpl = std::dynamic_pointer_cast<stage::NodeTemplate>(folder->LoadAsset("ui_bag.json"));
    ASSERT_NE(tpl, nullptr);
    EXPECT_NE(tpl->Root().FindChild("Grid/cell0/Icon"), nullptr);
    EXPECT_EQ(std::dynamic_pointer_cast<stage::TextAsset>(folder->LoadAsset("csv.txt"))->Text(), "id,name\n1,sword\n");
    // Lies beside src and really exists, so the refusals below cannot be explained by a missing
    // file.
    dir.Write("secret.txt", "no");
    // Besides paths that climb out or start at the root, this covers an empty name, one with a
    // line break, and "./csv.txt", which points at a readable file but is not in plain form.
    for (const char* bad : {"../secret.txt", "/etc/passwd", "cells/../../secret.txt", "a\nb", "", "./csv.txt"}) {
        EXPECT_FALSE(folder->ReadBytes(bad).has_value()) << bad;
    }
    // The link's own path is inside the folder and looks harmless; only resolving it shows that
    // the target lies outside.
    std::filesystem::create_symlink(dir / "secret.txt", dir / "src/link.txt");
    EXPECT_FALSE(folder->ReadBytes("link.txt").has_value());

    scenetest::Rig rig;
    stage::AssetLoader loader;
    loader.Attach(rig.loop);
    auto req = loader.LoadFromFolderAsync(folder, "cells/item_cell.json");
    rig.Step();
    EXPECT_TRUE(req->Succeeded());
}

TEST_F(Bundles, BrokenDocumentsFailAsAWhole) {
    stage::MemoryEntries mem;
    auto bytes = [](const std::string& s) { return std::vector<std::uint8_t>(s.begin(), s.end()); };
    // Document a takes b as a child and b takes a as its root. Without a check for the cycle,
    // loading would not end.
    const std::string a = R"({"format":"stage.nodes/1","root":{"children":[{"template":"b"}]}})";
    mem.Put("a", a);
    mem.Put("b", R"({"format":"stage.nodes/1","root":{"template":"a"}})");
    stage::NodeDocumentLoader loader(&mem);
    EXPECT_EQ(loader.Load(bytes(a), "a"), nullptr);  // a -> b -> a
    EXPECT_EQ(loader.Load(bytes(R"({"format":"stage.nodes/2","root":{}})"), "x"), nullptr);
    EXPECT_EQ(loader.Load(bytes("{not json"), "x"), nullptr);
    EXPECT_EQ(loader.Load(bytes(R"({"format":"stage.nodes/1","root":{"children":[{"template":"zzz"}]}})"), "x"), nullptr);
    // Builds well-formed JSON with 101 nested nodes, the root, 99 below it and the empty innermost
    // one, so the refusal is down to depth and not to syntax.
    std::string deep = R"({"format":"stage.nodes/1","root":)";
    for (int i = 0; i < 100; ++i) deep += R"({"children":[)";
    deep += "{}";
    for (int i = 0; i < 100; ++i) deep += "]}";
    deep += "}";
    EXPECT_EQ(loader.Load(bytes(deep), "deep"), nullptr);
    // Loading goes on after a failure.
    EXPECT_NE(loader.Load(bytes(R"({"format":"stage.nodes/1","root":{"name":"ok"}})"), "ok"), nullptr);
}

}  // namespace
