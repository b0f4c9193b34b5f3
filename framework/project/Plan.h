#pragma once

#include "attributes/PlanPort.h"
#include "project/Drawing.h"

#include <cstdint>
#include <memory>

namespace orvanta {

class Storey;
class StoreyList;

/// The floor plan's database with its storeys.
class Plan : public Drawing, public PlanPort {
public:
    /// The floor plan of project; its database needs no Guid.
    explicit Plan(Project* project);
    ~Plan() override;

    /// Drops the selection and the storey list (read again on next use).
    void reset() override;
    /// Answers "Floor Plan".
    String getTypeName() const override;
    /// Answers DatabaseLink(1, the plan's Guid) with the current storey's
    /// index when there is a current storey.
    DatabaseLink getDatabaseLink() const override;
    /// Answers "<project file name> / <index>. <storey name>": without a
    /// project file the text starts with " / ", without a current storey it
    /// ends with it.
    String getDatabaseName() const override;
    /// Answers the host database type code (1).
    std::int32_t getWindowType() const override;
    /// Answers the navigator item type (2).
    std::int32_t getNavigatorItemType() const override;

    /// Answers this plan.
    Drawing* getDrawing() override;
    /// Answers this plan.
    DrawingPort* getDrawingPort() override;
    /// Makes the plan the host's current database; answers success.
    bool makeCurrent() override;
    /// Reads the header of the element of guid, then its element (owned by
    /// the caller); null when either cannot be read.
    Element* findElement(const Guid& guid) override;
    /// Walks the elements of type, handing visit each one's link.
    void walkLinks(const element_id& type, const std::function<void(const ElementLink&)>& visit) override;

    /// Answers the storey noted current when the storeys were read, or null.
    virtual Storey* getCurrentStorey();
    /// Makes storey the host's current storey ('CSTO'; flag false marks the
    /// change for the host); false when the plan cannot be made current or
    /// the host refuses (the code is the last error). The noted current
    /// storey is not refreshed.
    virtual bool setCurrentStorey(const Storey& storey, bool flag);

    /// Reads the storeys from the host ('GSTO') unless held; true when held
    /// or read. After a failed read the list stays empty until reset.
    bool loadStoreys();
    /// Answers the storey list after loadStoreys (empty when not read).
    const StoreyList& getStoreys();
    /// Answers the number of storeys; 0 when they cannot be read.
    std::int16_t getStoreyCount();
    /// Answers the index of the first storey; 0 without storeys.
    std::int16_t getFirstStoreyIndex();
    /// Answers the index of the last storey; 0 without storeys.
    std::int16_t getLastStoreyIndex();
    /// Answers the storey of index, or null.
    Storey* findStorey(std::int16_t index) override;
    /// Answers the storey named name, or null.
    Storey* findStoreyByName(const String& name);
    /// Answers the storey whose host storey number is number, or null.
    Storey* findStoreyByNumber(std::int16_t number);
    /// Answers the highest storey whose level is at most height (within
    /// 0.00001), or null when height is below every storey.
    Storey* findStoreyByLevel(double height) override;
    /// Answers the rotation of the current plan view in [0, 2 pi); 0 when the
    /// plan cannot be made current or the host fails ('GZOM').
    double getViewRotation();

private:
    bool readStoreys() const;
    const StoreyList& storeys() const;

    // The storeys are a cache of the host's; they are read from const
    // operations too.
    mutable std::unique_ptr<StoreyList> storeyList;
    mutable std::int16_t currentIndex = 0;
};

}  // namespace orvanta
