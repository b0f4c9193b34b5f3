#pragma once

#include "attributes/DatabaseLink.h"
#include "geometry/Cube.h"
#include "project/Drawing.h"

#include <cstdint>
#include <memory>

namespace API {
struct LayoutInfo;
}

namespace orvanta {

/// A layout or master layout of the project, with its host layout record.
class Layout : public Drawing {
public:
    /// The layout of project's database guid; a master layout when master is
    /// non-zero. Nothing read from the host yet.
    Layout(Project* project, const Guid& guid, std::int32_t master);
    /// Releases the record's host table, then the record.
    ~Layout() override;

    /// Answers "Layout" or "Master Layout".
    String getTypeName() const override;
    /// Answers the host database type code (5, for master layouts too).
    std::int32_t getWindowType() const override;
    /// Answers the navigator item type (14).
    std::int32_t getNavigatorItemType() const override;
    /// Answers the record after loadLayoutInfo (zero-filled when it cannot
    /// be read).
    virtual const API::LayoutInfo& getLayoutInfo();

    /// Answers whether this is a master layout.
    bool isMaster() const { return master != 0; }
    /// Reads the host layout record ('GLAY') unless held; true when held or
    /// read. A failed read leaves a zero-filled record for the readers and
    /// the host's code as the last error; the next call asks again.
    bool loadLayoutInfo();
    /// Zero-fills the held record (made when missing); no host call. The
    /// writers then send it as it is.
    void clearLayoutInfo();

    /// Answers the layout's name from the record.
    String getLayoutName();
    /// Answers the name's flag byte from the record.
    std::uint8_t getNameFlag();
    /// Answers the record's first text.
    String getLayoutText1();
    /// Answers the record's second text.
    String getLayoutText2();
    /// Answers the sheet, from (0, 0, 0) to (width, height, 0).
    Cube getSize();
    /// Answers the sheet within its margins.
    Cube getPrintableArea();

    /// Writes name (whole characters, at most 255 bytes) and, with flag, sets
    /// the name's flag byte; sends the record ('CLAY'). False, nothing sent,
    /// when the record cannot be read.
    bool setLayoutName(const String& name, bool flag);
    /// The same as setLayoutName.
    bool setLayoutText(const String& text, bool marker) { return setLayoutName(text, marker); }
    /// Writes the first text (at most 127 characters) and sends the record;
    /// false, nothing sent, when the record cannot be read.
    bool setLayoutText1(const String& text);
    /// Writes the second text as setLayoutText1 writes the first.
    bool setLayoutText2(const String& text);

    /// Answers the reference of the master layout (type 9); the empty
    /// reference for a master layout or when the host fails ('GDBI').
    DatabaseLink getMasterDatabaseGuid();
    /// Makes master's Guid the layout's master ('GDBI', 'MDAT') and drops the
    /// held record; false for a master layout or when the host fails.
    bool setMaster(const DatabaseLink& master);
    /// Takes over other's master, sheet, margins, name, flags and texts;
    /// true when the host took the record ('CLAY').
    bool copyLayoutSettings(Layout& other);

private:
    struct InfoDeleter {
        void operator()(API::LayoutInfo* info) const;
    };

    bool sendLayoutInfo();
    /// Reads the host's record, lets change write into it and sends it back;
    /// false, nothing sent, when the record cannot be read.
    template <typename Change>
    bool changeLayoutInfo(Change change);
    bool readDatabaseInfo(API::DatabaseInfo& info);
    bool writeMasterGuid(const Guid& masterGuid);

    std::int32_t master;
    std::unique_ptr<API::LayoutInfo, InfoDeleter> info;
    // False while the held record is a stand-in for one the host refused.
    bool infoRead = false;
};

}  // namespace orvanta
