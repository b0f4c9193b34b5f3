#pragma once

#include "geometry/CadPoint.h"

struct Box3D;

namespace orvanta {

/// An axis-aligned box of two corners. The corners stay as passed until
/// normalise; operations that need ordered corners order them themselves.
class Cube {
public:
    /// Both corners at the origin.
    Cube();
    /// The corners as passed (not reordered).
    Cube(const CadPoint& min, const CadPoint& max);
    /// The corners (x1, y1, z1) and (x2, y2, z2) as passed.
    Cube(double x1, double y1, double z1, double x2, double y2, double z2);
    /// (0, 0, 0) to (x, y, 0).
    Cube(double x, double y);
    /// A host plan box; z 0 on both corners.
    Cube(const API_Box& box);
    /// A host box (x1, y1, z1, x2, y2, z2).
    Cube(const API_Box3D& box);
    /// A modeler box (x min, y min, x max, y max, z min, z max).
    Cube(const Box3D& box);
    /// A copy of other.
    Cube(const Cube& other) = default;
    /// Takes other's value; answers this one.
    Cube& operator=(const Cube& other) = default;
    /// Destroys the Cube.
    virtual ~Cube() = default;

    /// isEqual with the tolerance 1e-5.
    virtual bool operator==(const Cube& box) const;
    /// Answers whether box differs (not ==).
    virtual bool operator!=(const Cube& box) const;
    /// Answers a copy moved by point.
    virtual Cube operator+(const CadPoint& point) const;
    /// Moves by point; answers this one.
    virtual Cube& operator+=(const CadPoint& point);
    /// Answers a copy moved back by point.
    virtual Cube operator-(const CadPoint& point) const;
    /// Moves back by point; answers this one.
    virtual Cube& operator-=(const CadPoint& point);
    /// Both corners times s (about the origin).
    virtual Cube operator*(double s) const;
    /// Scales by s about the origin; answers this one.
    virtual Cube& operator*=(double s);
    /// Answers a copy divided by s.
    virtual Cube operator/(double s) const;
    /// Divides by s; answers this one.
    virtual Cube& operator/=(double s);
    /// The host plan box of a normalised copy.
    virtual operator API_Box() const;
    /// Answers the first corner, for change.
    virtual CadPoint& getMin();
    /// Answers the second corner, for change.
    virtual CadPoint& getMax();
    /// (min + max) / 2.
    virtual CadPoint getCentre() const;
    /// One of nine plan anchors (0 the minimum corner, 4 the plan centre,
    /// 8 the maximum plan corner), at the minimum z.
    virtual CadPoint getAnchor(int index) const;
    /// The extent along axis 0, 1 or 2; throws TracedException
    /// ("out_of_range", "Cube::getSize") for any other axis.
    virtual double getSize(int axis) const;
    /// Answers the size along x.
    virtual double getWidth() const;
    /// Answers the size along y.
    virtual double getDepth() const;
    /// Answers the size along z.
    virtual double getHeight() const;
    /// Answers the largest of width, depth and height.
    virtual double getLargestSize() const;
    /// Sets the first corner (not reordered).
    virtual void setMin(const CadPoint& point);
    /// Moves the box so that its ordered minimum corner lies at the point.
    virtual void moveTo(const CadPoint& point);
    /// Sets the second corner (not reordered).
    virtual void setMax(const CadPoint& point);
    /// Moves the box so that its centre lies at the point.
    virtual void centreOn(const CadPoint& point);
    /// Takes in the other box's corners.
    virtual void extend(const Cube& box);
    /// Normalises, then widens each axis to take in the point.
    virtual void extend(const CadPoint& point);
    /// Orders each axis's coordinates so that min <= max.
    virtual void normalise();
    /// Scales the box about its centre.
    virtual void scale(double factor);
    /// Normalises, then grows by d on every side.
    virtual void inflate(double d);
    /// Becomes the plan bounds of itself turned about its centre (no height).
    virtual void rotate(double angle);
    /// Answers whether both corners match box's within the tolerance.
    virtual bool isEqual(const Cube& box, double tolerance) const;
    /// 1 outside, 16 inside, 4 on an edge of the box.
    virtual int classify(const CadPoint& point, double tolerance) const;
    /// Whether the other box lies within this one.
    virtual bool contains(const Cube& box, double tolerance) const;
    /// Answers whether both corners match box's in plan within the tolerance.
    virtual bool isEqual2D(const Cube& box, double tolerance) const;
    /// The plan form of classify.
    virtual int classify2D(const CadPoint& point, double tolerance) const;
    /// Whether the other box lies within this one in plan.
    virtual bool contains2D(const Cube& box, double tolerance) const;
    /// Whether the plan interiors overlap by more than 1e-5 on both axes.
    virtual bool overlaps2D(const Cube& box) const;
    /// Depth times width.
    virtual double getArea() const;
    /// Height times depth times width.
    virtual double getVolume() const;

    /// Answers the first corner.
    const CadPoint& getMin() const { return min; }
    /// Answers the second corner.
    const CadPoint& getMax() const { return max; }
    /// The width (extent along x).
    double getSizeX() const { return getWidth(); }
    /// The depth (extent along y).
    double getSizeY() const { return getDepth(); }
    /// The height (extent along z).
    double getSizeZ() const { return getHeight(); }

protected:
    /// classify over the first two or all three axes.
    int classifyOnAxes(const CadPoint& point, double tolerance, int axisCount) const;

    CadPoint min;
    CadPoint max;
};

}  // namespace orvanta
