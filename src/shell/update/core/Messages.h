#pragma once

#include <string>
#include <string_view>

namespace kelvarin::shell::update {

enum class MessageKind { Warning, Information, Question };

// A message box of the update check: caption, text ("\r\n" breaks lines) and kind. Questions
// have Yes and No buttons, the others one OK button.
struct UpdateMessage {
    std::string caption;
    std::string text;
    MessageKind kind = MessageKind::Warning;
    friend bool operator==(const UpdateMessage&, const UpdateMessage&) = default;
};

UpdateMessage missingHomeUrl();                                                  // M1
UpdateMessage missingTagInformation();                                           // M2
UpdateMessage connectionError(std::string_view lastError);                       // M3
UpdateMessage noUpdateFound();                                                   // M4
UpdateMessage downloadError(std::string_view lastError);                         // M5
UpdateMessage cannotStartProgram();                                              // M6
UpdateMessage exceptionMessage(std::string_view what);                           // M7
UpdateMessage askViewReadMe(std::string_view current, std::string_view offered); // Q1
UpdateMessage askDownload(std::string_view current, std::string_view offered);   // Q2
// Q3; the second line ("This will close <title>.") only when the program ends for the update.
UpdateMessage askInstall(bool exitDuringUpdate, std::string_view programTitle);
UpdateMessage askOverwrite(std::string_view path); // Q4

// The wizard's own plain message after a failed check.
std::string getInfoFailed(std::string_view lastError);

} // namespace kelvarin::shell::update
