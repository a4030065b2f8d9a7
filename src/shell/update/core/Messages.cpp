#include "Messages.h"

namespace kelvarin::shell::update {

namespace {

constexpr std::string_view kBreak = "\r\n";

std::string join(std::string_view first, std::string_view second) {
    std::string text(first);
    text += kBreak;
    text += second;
    return text;
}

// "Error unknown." without a text, else "Error: "<text>."".
std::string errorLine(std::string_view lastError) {
    if (lastError.empty())
        return "Error unknown.";
    return "Error: \"" + std::string(lastError) + ".\"";
}

std::string versions(std::string_view current, std::string_view offered) {
    return "Current version is " + std::string(current) + "." + std::string(kBreak) + "Version " +
           std::string(offered) + " is available.";
}

} // namespace

UpdateMessage missingHomeUrl() {
    return {"Missing Home URL",
            join("Can not retrieve version information", "because no home url was provided."),
            MessageKind::Warning};
}

UpdateMessage missingTagInformation() {
    return {"Missing Tag Information",
            join("Can not retrieve version information", "because no tag information was provided."),
            MessageKind::Warning};
}

UpdateMessage connectionError(std::string_view lastError) {
    return {"Connection Error",
            join("Could not retrieve version information from the Internet.", errorLine(lastError)),
            MessageKind::Warning};
}

UpdateMessage noUpdateFound() {
    return {"No Update Found", "There is no update available.", MessageKind::Information};
}

UpdateMessage downloadError(std::string_view lastError) {
    return {"Download Error", join("Error occurred while downloading update.", errorLine(lastError)),
            MessageKind::Warning};
}

UpdateMessage cannotStartProgram() {
    return {"Error", "Can not start program.", MessageKind::Warning};
}

UpdateMessage exceptionMessage(std::string_view what) {
    return {"Exception",
            join("Error retrieving update information.", "Exception: " + std::string(what) + "."),
            MessageKind::Warning};
}

UpdateMessage askViewReadMe(std::string_view current, std::string_view offered) {
    return {"Update Available", join(versions(current, offered), "Would you like to view the ReadMe file?"),
            MessageKind::Question};
}

UpdateMessage askDownload(std::string_view current, std::string_view offered) {
    return {"Update Available", join(versions(current, offered), "Download the update?"),
            MessageKind::Question};
}

UpdateMessage askInstall(bool exitDuringUpdate, std::string_view programTitle) {
    constexpr std::string_view first = "Do you want to install the update now?";
    if (!exitDuringUpdate)
        return {"Install Update", std::string(first), MessageKind::Question};
    return {"Install Update", join(first, "This will close " + std::string(programTitle) + "."),
            MessageKind::Question};
}

UpdateMessage askOverwrite(std::string_view path) {
    return {"File Exists",
            join("The file " + std::string(path) + " already exists.", "Do you want to overwrite it?"),
            MessageKind::Question};
}

std::string getInfoFailed(std::string_view lastError) {
    return join("Get Info failed due to:", lastError);
}

} // namespace kelvarin::shell::update
