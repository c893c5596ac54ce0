// An empty folder that is removed with all that it holds when the test ends.
#pragma once

#include <string>
#include <string_view>

namespace test {

class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder();

    const std::string& path() const { return path_; }
    /// Returns the file's full path.
    std::string write(const std::string& name, std::string_view bytes) const;
    /// Empty for a file that is missing.
    std::string read(const std::string& name) const;

private:
    std::string path_;
};

}  // namespace test
