/*
 * Passes text to and from the shared platform clipboard, keeping no copy here.
 */
#include "Utilites/Text/EditorBoard.h"

#include "Stage/device/Clipboard.h"

void EditorBoard::SetText(std::string_view str) { stage::Clipboard::GetInstance().SetText(std::string(str)); }

std::string EditorBoard::GetText() { return stage::Clipboard::GetInstance().GetText(); }
