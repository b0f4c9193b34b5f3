#pragma once

// What the host's shells (element type 43) share whatever their class: the
// shell record with its attributes by role, the location and the host's
// quantities, and the profile memo part. Extrusions, sweeps and morphs
// differ only in the shell class they stand for.

#include "host/api/ElementRecords.h"
#include "elements/Element.h"
#include "elements/RecordElement.h"
#include "elements/FlagTriples.h"
#include "elements/ProfileMemo.h"

#include <cstdint>
#include <memory>

namespace orvanta {

/// The base of the shell classes.
class Profile : public RecordElement<Element>, public ProfileMemo, public FlagTriples {
public:
    /// The host element type of shells.
    static constexpr std::uint8_t ShellType = static_cast<std::uint8_t>(API::ShellType);
    /// The shell classes.
    static constexpr std::int32_t ExtrusionClass = 0;
    static constexpr std::int32_t SweepClass = 1;
    static constexpr std::int32_t MorphClass = 2;

    /// A new, unplaced shell of a class with the host's default record of
    /// type 43 and that variation; the header's memo byte is set.
    explicit Profile(std::int32_t shellClass);
    /// The shell of link holding a copy of record.
    Profile(const API::Element& record, const ElementLink& link);
    /// Copies the element, both polygons and the record.
    Profile(const Profile& other);
    Profile& operator=(const Profile&) = delete;
    ~Profile() override;

    // ---- Element ----

    /// Answers the host's side area A; 0 when the host fails.
    double getSideAreaA() const override;
    /// Answers the host's side area B; 0 when the host fails.
    double getSideAreaB() const override;
    /// Answers the host's side area C; 0 when the host fails.
    double getSideAreaC() const override;
    /// Answers the sum of the three side areas.
    double getSurfaceArea() const override;
    /// Answers the host's volume; 0 when the host fails.
    double getVolume() const override;
    /// Answers the host's gross volume; 0 when the host fails.
    double getGrossVolume() const override;
    /// Answers the host's number of holes; 0 when the host fails.
    std::int32_t getHoleCount() const override;
    /// Answers the gross volume less the volume.
    double getHolesVolume() const override;
    /// Answers the host's perimeter of the holes; 0 when the host fails.
    double getHolesPerimeter() const override;
    /// Answers the host's outline perimeter; 0 when the host fails.
    double getOutlinePerimeter() const override;
    /// Answers the host's outline area; 0 when the host fails.
    double getOutlineArea() const override;
    /// Roles 0, 1: 120; 5: 166; 6: 158; 8: 164; 10: 156; 11, 12: the own
    /// cut fill pens when in force, else the building material's. Owned by
    /// the caller.
    Pen* getPen(std::int32_t role) const override;
    /// Role 0 writes 164, 158, 156, 120, 146 and 144 (not role 5's pen, not
    /// the override byte); 1, 5, 6, 8, 10, 11, 12 that role's pen.
    void setPen(const Pen& pen, std::int32_t role) override;
    /// Roles 0, 1: 124; 4: 152. Owned by the caller.
    LineStyle* getLineStyle(std::int32_t role) const override;
    /// Role 0 writes both line types; 1 and 4 their own.
    void setLineStyle(const LineStyle& style, std::int32_t role) override;
    /// Roles 0, 1, 6 (304), 5 (312), 7 (320): the own surface when in force,
    /// else the material's; any other role the material's. Owned by the caller.
    Finish* getFinish(std::int32_t role) const override;
    /// Roles 0, 1, 6, 5, 7 write their own surface with the link's mark.
    void setFinish(const Finish& finish, std::int32_t role) override;
    /// Roles 0, 1, 3: the composite (structure kind 1) or the material's cut
    /// fill; 5: the fill at 160; none for others or index 0. Owned by the caller.
    Pattern* getFillOrComposite(std::int32_t role) const override;
    /// Nothing for an index of 0 or less or a negative role; roles 0, 1, 3
    /// take a composite (and make the shell composite); 5 takes the index.
    void setFillOrComposite(const Pattern& pattern, std::int32_t role) override;
    /// Role 0 of a shell of structure kind 0: its material; an empty one
    /// otherwise. Owned by the caller.
    Material* getBuildingMaterial(std::int32_t role) const override;
    /// Role 0 writes the material at 132.
    void setBuildingMaterial(const Material& material, std::int32_t role) override;
    /// Answers the structure kind at 128.
    std::int32_t getStructureKind() const override;
    /// Writes the structure kind at 128.
    void setStructureKind(std::int32_t kind) override;
    /// Answers the minimum corner of the bounds; the origin without them.
    CadPoint getLocation() const override;
    /// Answers the location's z, plus the home storey's level when absolute
    /// and the storey exists.
    double getBottomElevation(bool absolute) const override;
    /// Does nothing.
    void setLocation(const CadPoint& location) override;
    /// Does nothing.
    void setBottomElevation(double elevation, bool absolute) override;
    /// Loads the user data, then the profile part (asking the host for the
    /// whole memo unless the part is loaded).
    void loadMemo(std::uint64_t mask, ElementMemoStore*& store) override;
    /// A new memo when the profile part's store step succeeds, with mask 0:
    /// the part writes nothing, and a mask naming parts the memo does not
    /// carry would wipe them in the host. Null and 0 otherwise.
    API::ElementMemo* makeHostMemo(std::uint64_t& mask) const override;
    /// A zero-filled record with the shell part, the header from the link
    /// with its storey.
    std::unique_ptr<API::Element> makeHostElement() const override;

protected:
    /// Answers the triple at 330 for group 0, else the one at 338.
    std::uint8_t* flagTriple(std::int32_t group) override;
    /// Takes the host's default record of type 43 and the link's variation,
    /// keeps the shell class and sets the memo byte.
    void takeDefaults(std::int32_t shellClass);
    /// Answers a copy of link naming type 43 and the record's shell class as
    /// its element type.
    static ElementLink shellLink(const ElementLink& link, std::int32_t shellClass);

private:
    template <class Field>
    Field quantity(Field API::ShellQuantity::*value) const;
};

}  // namespace orvanta
