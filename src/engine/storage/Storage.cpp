/*
 * Connects the preferences in memory with their file. The constructor takes the lock, reads the
 * file and only then hands it to the background writer, which owns it from there on. `Commit`
 * passes on changed text and looks for a write failure.
 */
#include "engine/storage/Storage.h"

#include "engine/base/Log.h"
#include "engine/storage/BackgroundWriter.h"

namespace engine {

namespace {

constexpr const char* PreferencesFileName = "preferences.json";
/// Nothing can be read or made below it, as on a disk that refuses every save.
constexpr const char* NoDirectory = "/dev/null";

} // namespace

Storage::Storage(const std::string& directory, Log& log)
    : _directory(directory.empty() ? NoDirectory : directory), _log(log), _lock(_directory) {
    SafeFile file = OpenFile(PreferencesFileName);
    // The validator also does the loading: content counts as good exactly when `LoadText` took it
    // over.
    file.Read([this](const std::string& content) { return _preferences.LoadText(content); }, log);
    _writer = std::make_unique<BackgroundWriter>(std::move(file));
}

Storage::~Storage() {
    Commit();
    // After the last `Commit`, so that its text is still written, and before the report, so that a
    // failure of this write is seen.
    _writer->Finish();
    ReportFailure();
}

SafeFile Storage::OpenFile(const std::string& name) {
    return {_disk, _directory, name};
}

void Storage::Commit() {
    if (std::optional<std::string> text = _preferences.TakeChangedText())
        _writer->Submit(std::move(*text));
    ReportFailure();
}

void Storage::EraseAll() {
    _preferences.DeleteAll();
    _writer->SubmitRewrite(*_preferences.TakeChangedText());
}

void Storage::ReportFailure() {
    // The writer keeps its first error, so without the flag every later `Commit` would log it
    // again.
    if (const std::error_code error = _writer->FirstError(); error && !_isFailureReported) {
        _isFailureReported = true;
        _log.Warning("The progress cannot be saved in {}: {}", _directory, error.message());
    }
}

} // namespace engine
