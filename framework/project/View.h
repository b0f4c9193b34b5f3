#pragma once

// The view map's items: saved views of a drawing database. Besides the
// database reference they carry the host's view settings, read on first use
// and shared by every copy of the view, from which the view's transformation
// and layer states come.

#include "project/NavigationTarget.h"

#include <memory>
#include <utility>

namespace orvanta {

class Drawing;
class LayerCombination;
class LayerMap;
class Matrix4x4;
class Plan;
class Storey;

/// A saved view of the view map.
class View : public NavigationTarget {
public:
    /// The host's view settings record: a framework block the host fills,
    /// which owns the host blocks it points to and frees them with itself.
    class Container {
    public:
        /// A zeroed record.
        Container();
        /// Frees the owned host blocks in the host's order, then the record.
        ~Container();
        Container(const Container&) = delete;
        Container& operator=(const Container&) = delete;

        /// Answers the record.
        API::ViewSettings& get() { return *reinterpret_cast<API::ViewSettings*>(block); }
        /// Answers the record.
        const API::ViewSettings& get() const { return *reinterpret_cast<const API::ViewSettings*>(block); }

    private:
        GSPtr block = nullptr;
    };

    /// The view of a host record (map 2): database and storey index from the
    /// record; the settings are read on first use.
    explicit View(const API::NavigatorItem& record);
    /// A new view of drawing, not yet in the host: name and id (when not
    /// empty), the drawing's item type and database (on storey when given),
    /// new settings holding integerSetting.
    View(const Drawing& drawing, const String& name, const String& id, std::int32_t integerSetting,
         const Storey* storey = nullptr);
    /// A copy of source sharing its settings, re-targeted to drawing (on
    /// storey when given) under name and id, not yet in the host.
    View(const View& source, const Drawing& drawing, const String& name, const String& id,
         const Storey* storey = nullptr);
    View(const View&) = default;
    ~View() override;

    /// A copy sharing the settings.
    View* clone() const override { return new View(*this); }
    /// Answers 2.
    std::int32_t getMap() const override { return ViewMapNumber; }
    /// Reads the settings first (so that copies made later have them), then
    /// nulls the Guid of the key and of the record.
    void clearKey() override;

    /// Takes link as the view's database, into the record too (with the
    /// storey index when link names a storey); answers that storey or null.
    virtual Storey* setDatabase(const DatabaseLink& link);
    /// Answers the database reference (owned by the view).
    virtual const DatabaseLink& getDatabase() const { return database; }

    /// Reads the settings ('GNVI') unless present; answers whether they are.
    /// A failed read is tried again on the next call.
    bool loadSettings();
    /// Answers the settings, or null when they cannot be read.
    Container* getSettings();
    /// Answers loadSettings.
    bool hasSettings() { return loadSettings(); }

    /// Answers the Plan's storey of the record's storey index for a floor
    /// plan view, else null.
    Storey* getStorey() const;
    /// Takes storey's index into the record, whatever the database.
    void setStorey(const Storey& storey);
    /// Answers the settings' transformation (row 3: 0, 0, 0, 1); the identity
    /// without settings.
    Matrix4x4 getTransformation();
    /// Answers the view's layer states (see the source), or, with fallback,
    /// the states of every layer when the view names none; null without
    /// settings whatever the fallback.
    std::unique_ptr<LayerMap> getLayerMap(bool fallback);
    /// Answers the layer combination the view's own layer settings name, or
    /// null without settings, without own layer settings or when no
    /// combination has that name.
    std::unique_ptr<LayerCombination> getLayerCombination();
    /// Answers the settings' integer, 0 without settings.
    std::int32_t getIntegerSetting();
    /// Writes the settings' integer; nothing without settings.
    void setIntegerSetting(std::int32_t value);
    /// Answers the settings' pair of values, both 0 without settings.
    std::pair<double, double> getPairSetting();
    /// Has the host open the view ('GOVW' with the Guid's text); answers
    /// whether it did.
    bool open() const;

protected:
    DatabaseLink database;
    std::shared_ptr<Container> settings;

private:
    void placeOn(const Storey* storey);
};

/// A view of the drawing kind T.
template <class T>
class DrawingView : public View {
public:
    using View::View;
    /// A copy sharing the settings.
    DrawingView* clone() const override { return new DrawingView(*this); }
};

/// A view of the floor plan.
class PlanView : public DrawingView<Plan> {
public:
    using DrawingView<Plan>::DrawingView;
    /// A copy sharing the settings.
    PlanView* clone() const override { return new PlanView(*this); }
};

}  // namespace orvanta
