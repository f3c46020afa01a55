#pragma once

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vlx {

/// One camera model. Focal lengths are millimetres, 0 when unknown.
struct _digicam {
    /// Where the 35 mm equivalent of a focal length comes from.
    enum InputMode : int32_t { fromFocalRatio = 0, fromCropFactor = 1, fromExif = 2 };

    std::string makeName; ///< as shown to the user
    std::string modelName;
    std::string exifMake; ///< as the camera writes them
    std::string exifModel;
    double focalMin = 0;
    double focalMax = 0;
    double focal35Min = 0;
    double focal35Max = 0;
    double cropFactor = 1;
    int32_t inputMode = fromFocalRatio;

    /// By make, then model; records without one come last.
    bool operator<(const _digicam& other) const;
    bool operator==(const _digicam&) const = default;
};

/// The camera database: two tab-separated text files, one beside the program and one of the user's own.
/// For the user-interface thread only.
class CamDB {
public:
    CamDB() = default;
    /// Reads both files; a missing one contributes nothing. The program's records win over the user's.
    CamDB(std::wstring programPath, std::wstring userPath);

    /// A database with the same paths and records, for a dialog to edit.
    static std::unique_ptr<CamDB> copyCamDB(const CamDB* original);

    /// Adds the cameras of a file that are not known yet. Answers 0, or 1 when it cannot be read.
    int readDB(const std::wstring& path);
    /// Replaces the file in one step; a failure leaves it as it was.
    bool saveDB(const std::wstring& path);

    /// The index in `cameras` of the first record for this EXIF make and model, or -1.
    int getDigicam(const std::string& make, const std::string& model) const;
    /// The 35 mm equivalent of `*focal`. For a fixed-lens camera a `*focal` of 0 is filled in as well.
    bool get35mmFL(const std::string& make, const std::string& model, double* focal, double* result, double exif35);
    bool getMakeModel(const std::string& make, const std::string& model, std::string* makeName,
                      std::string* modelName) const;

    /// Adds a record or replaces the one for the same camera. False when it lacks what its input mode needs.
    bool setDigicam(const _digicam* camera);
    /// Replaces all records and writes both files. False when the user's could not be written.
    bool setCams(std::vector<_digicam> list);
    std::vector<_digicam> getCopy() const { return cameras; }
    void sortDB();

    static bool compareStringIC(std::string_view a, std::string_view b); ///< two empty texts differ
    static bool containsStringIC(std::string_view text, std::string_view part);
    /// The model without the prefixes and suffixes in which the firmware versions of one camera differ.
    static std::string removeMakeFromModel(std::string_view model, std::string_view make);

    std::vector<_digicam> cameras; ///< sorted
    std::wstring programPath;
    std::wstring userPath;

private:
    /// False at the end of the file; `valid` tells whether the line described a usable camera.
    static bool readnextCam(std::istream& file, bool& valid, _digicam& camera);

    std::optional<_digicam> cachedCamera; ///< the last one that answered get35mmFL
};

/// The program's database, set at start-up and owned by whoever set it. Null when there is none.
extern CamDB* Digicams;

} // namespace vlx
