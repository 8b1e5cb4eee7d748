#pragma once
// How the configuration readers (INI, quest and XML wrappers) read a file of
// their own: opened for reading only, decoded as the encoding says (a
// byte-order mark overrides it), then handed to `use`. A file that cannot be
// read, or a `use` that throws, is logged with the error's message and ends
// the read; the caller goes on.

#include "Stage/runtime/TextReader.h"
#include "Utilites/Logging/DebugCustom.h"

#include <exception>
#include <string>

struct ConfigTextFile {
    template <class Use>
    static void Read(const std::string& strPath, stage::TextEncoding encoding, Use&& use) {
        try {
            std::string error;
            auto reader = stage::TextReader::OpenFile(strPath, encoding, error);
            if (!reader) {
                DebugCustom::LogError(error);
                return;
            }
            use(*reader);
        } catch (const std::exception& e) {
            DebugCustom::LogError(e.what());
        }
    }
};
