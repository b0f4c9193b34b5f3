#pragma once

#include "foundation/DateTime.h"
#include "foundation/String.h"
#include "persistence/PlatformSignature.h"
#include "persistence/XMLAssembly.h"

#include <cstdint>

namespace orvanta {

class AddonIdentity;
class DataFile;

/// The library configuration: what the add-on's loaded library says of
/// itself (its version and the host it is made for), read from the library
/// part named after the add-on.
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
    /// Answers 2: "version" and "platform".
    std::uint64_t getChildCount() const override;
    /// Answers the unit of "version" or the platform record.
    ShippingPtr makeChild(std::uint64_t index, bool attributesOnly) override;
    /// Answers the child of tag; null (skipped) for other tags.
    ShippingPtr getChild(const String& tag, const String& prefix) override;
    /// Version 0 and no loaded time.
    void resetValue() override;

    /// Answers the configuration's version.
    std::uint32_t getVersion() const { return version; }
    /// Answers the platform record.
    const Platform& getPlatform() const { return platform; }
    /// Answers the modification time of the file last read (empty: none).
    const DateTime& getLoadedTime() const { return loadedTime; }

private:
    std::uint32_t version = 0;
    Platform platform;
    DateTime loadedTime;
};

}  // namespace orvanta
