#pragma once
// The developer console. A line beginning with "#" goes to the game server
// as a chat command (request 55), one beginning with "/" runs a client-side
// command of the console table; the client set (ClientCommand) holds the
// cheats: money, items, suits, maps, hero characters, bags and switches.
// Every line is refused while the developer setting is off: nothing the
// server, a table, a download or the editor flag of a desktop run sets can
// open it.
//
// A line is split at each single space (empty words kept); word 1 names the
// command and matches a name ignoring case (an empty word never matches).
// Numbers read as the runtime reads an int32 (item and suit ids as unsigned
// 16-bit), flags as the words "true" and "false"; a command whose argument
// is missing or of the wrong kind runs nothing.

#include <cstddef>
#include <functional>
#include <string>

class ChatCommand {
public:
    // The console's entry: false while the developer setting is off, for an
    // empty line and for a line beginning with neither "#" nor "/".
    static bool CheckCommand(const std::string& strCommand);
    // A line the console can run: any "#" line (the server judges it), or a
    // "/" line whose first word names a command of the console table. The
    // console answers true for an unknown "/" line too, having run nothing.
    static bool IsKnownCommand(const std::string& strCommand);
    // Request 55 with the whole text and the selected hero's only id; true.
    static bool GMCommand(const std::string& strCommand);
    // A "/" line of the console table; false only for "/PlayEffect" with a
    // word count other than two.
    static bool GMCommand_Client(const std::string& strCommand);
    // A line of the client set; its money, silver, item, suit and switch
    // cheats run only with bOnlyClient. False for the commands that need
    // exactly two words and have another count.
    static bool ClientCommand(const std::string& strCommand, bool bOnlyClient);
    // A "#" line run on the client: "#addvip", the "#testgame" preset, or
    // the line with every "#" made "/" through the client set. False for an
    // empty line or without a main role. Nothing in the game calls it.
    static bool ServerCommand(const std::string& strCommand);

    // "/testfile": the developer file read (at most kMaxTestFileBytes), read
    // as a character record and applied to the live character data. Any
    // failure logs one line and changes nothing.
    static constexpr std::size_t kMaxTestFileBytes = 4u * 1024u * 1024u;
    static bool ApplyTestFile(const std::string& path);
};
