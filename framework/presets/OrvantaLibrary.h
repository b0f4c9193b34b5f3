#pragma once

#include "foundation/DateTime.h"
#include "foundation/String.h"
#include "persistence/PlatformSignature.h"
#include "persistence/XMLAssembly.h"

#include <cstdint>
#include <memory>

namespace orvanta {

class AddonIdentity;
class DataFile;
class EditManager;
class Element;
class Preset;
class PresetDatabase;
class PresetList;
class PresetRecord;

/// The library configuration: what the add-on's loaded library says of
/// itself (its version, the host it is made for and the style definitions it
/// offers), read from the library part named after the add-on.
class OrvantaLibrary : public XMLAssembly {
public:
    /// The platform record: the library's version text and host signature.
    class Platform : public XMLAssembly {
    public:
        /// An empty version text and the signature host kind 1, version 24.
        Platform();
        /// Answers "platform".
        const char* getTag() const override;
        /// Answers 2: "version" and "signature".
        std::uint64_t getChildCount() const override;
        /// Answers the unit of "version" or the signature.
        ShippingPtr makeChild(std::uint64_t index, bool attributesOnly) override;
        /// Answers the child of tag; null for other tags.
        ShippingPtr getChild(const String& tag, const String& prefix) override;

        String versionText;
        PlatformSignature signature;
    };

    /// Version 0, an empty platform version text, no loaded time.
    OrvantaLibrary();
    ~OrvantaLibrary() override;

    /// Reads the configuration of the add-on's library part when the project
    /// has a library; without one nothing is read.
    void load(const AddonIdentity& identity);
    /// Reads file into the configuration when its modification time differs
    /// from the loaded time, then warns when the library's version or
    /// platform is not the running add-on's. Answers whether it was read.
    bool loadFile(DataFile& file, const AddonIdentity& identity);

    /// Answers "orvantaLibrary".
    const char* getTag() const override;
    /// Answers 3: "version", "platform" and "presetList".
    std::uint64_t getChildCount() const override;
    /// Answers the unit of "version", the platform record or the style definitions.
    ShippingPtr makeChild(std::uint64_t index, bool attributesOnly) override;
    /// Answers the child of tag; null (skipped) for other tags.
    ShippingPtr getChild(const String& tag, const String& prefix) override;
    /// Version 0, no style definitions and no loaded time.
    void resetValue() override;

    /// Applies to element every style definition that holds for its
    /// variation and whose key parameter is one of its text parameters (the
    /// later of two definitions of one key wins); only for a library-part
    /// element while the project holds a preset database. Answers whether
    /// the element changed.
    bool applyPresets(Element& element);
    /// Applies the styles to the selected elements of the edit manager's
    /// drawing, or to all of them after the user agreed (quiet: without
    /// asking), storing back what changed. Answers false without a drawing
    /// or when the user declined.
    bool updateStyles(EditManager& editManager, bool quiet);
    /// Answers the first definition of record's type that handles the
    /// legacy parameter name context for record, or null.
    const Preset* findPresetFor(const String& context, const PresetRecord& record,
                                const PresetDatabase& database) const;
    /// Answers the first definition of type partName whose key parameter is
    /// named key, or null.
    const Preset* findPreset(const String& partName, const String& key) const;

    /// Answers the style definitions.
    const PresetList& getPresets() const { return *presets; }
    /// Answers the style definitions for change.
    PresetList& getPresets() { return *presets; }
    /// Answers the configuration's version.
    std::uint32_t getVersion() const { return version; }
    /// Answers the platform record.
    const Platform& getPlatform() const { return platform; }
    /// Answers the modification time of the file last read (empty: none).
    const DateTime& getLoadedTime() const { return loadedTime; }

private:
    std::uint32_t version = 0;
    Platform platform;
    std::unique_ptr<PresetList> presets;
    DateTime loadedTime;
};

/// Makes the interface images of an add-on that uses presets or zoom images
/// in the embedded library's folder "Orvanta/Interface Images"; files that
/// are there already are left alone.
void installInterfaceImages(bool usesPresets, bool usesZoomImages);

}  // namespace orvanta
