#pragma once

// What the elements whose quantities the host calculates share: each names,
// in one table, the field of its quantity block behind each quantity
// operation, and this base answers them from the host. Every answer is one
// request for that one field, as ElementQuantities::fetchValue makes it.

#include "elements/ElementQuantities.h"

#include <array>
#include <cstdint>

namespace orvanta {

/// Where an element's quantities stand in its block of the host's quantity
/// record; a null field leaves that operation to the base class.
template <class Block>
struct QuantityFields {
    using Field = double Block::*;

    /// The element type's block of the quantity mask.
    Block API::ElementQuantitiesMask::*block = nullptr;
    Field sideAreaA = nullptr;
    Field sideAreaB = nullptr;
    Field sideAreaC = nullptr;
    Field volume = nullptr;
    Field grossVolume = nullptr;
    Field minHeight = nullptr;
    Field maxHeight = nullptr;
    Field holesVolume = nullptr;
    std::int32_t Block::*holeCount = nullptr;
    /// The fields of getExtraQuantity1 to 6.
    std::array<Field, 6> extras{};
};

/// An element class extending Base whose quantities come from the host by
/// the table fields.
template <class Base, class Block, const QuantityFields<Block>& fields>
class HostQuantities : public Base {
public:
    double getSideAreaA() const override
    {
        return answer<fields.sideAreaA>([this] { return Base::getSideAreaA(); });
    }
    double getSideAreaB() const override
    {
        return answer<fields.sideAreaB>([this] { return Base::getSideAreaB(); });
    }
    double getSideAreaC() const override
    {
        return answer<fields.sideAreaC>([this] { return Base::getSideAreaC(); });
    }
    double getVolume() const override
    {
        return answer<fields.volume>([this] { return Base::getVolume(); });
    }
    double getGrossVolume() const override
    {
        return answer<fields.grossVolume>([this] { return Base::getGrossVolume(); });
    }
    double getMinHeight() const override
    {
        return answer<fields.minHeight>([this] { return Base::getMinHeight(); });
    }
    double getMaxHeight() const override
    {
        return answer<fields.maxHeight>([this] { return Base::getMaxHeight(); });
    }
    double getHolesVolume() const override
    {
        return answer<fields.holesVolume>([this] { return Base::getHolesVolume(); });
    }
    std::int32_t getHoleCount() const override
    {
        if constexpr (fields.holeCount != nullptr)
            return ElementQuantities::fetchValue(this->link, fields.block, fields.holeCount);
        else
            return Base::getHoleCount();
    }

    /// Host quantities of the element by the value each name gives; 0 when
    /// the host fails.
    virtual double getExtraQuantity1() const { return quantity(fields.extras[0]); }
    virtual double getExtraQuantity2() const { return quantity(fields.extras[1]); }
    virtual double getExtraQuantity3() const { return quantity(fields.extras[2]); }
    virtual double getExtraQuantity4() const { return quantity(fields.extras[3]); }
    virtual double getExtraQuantity5() const { return quantity(fields.extras[4]); }
    virtual double getExtraQuantity6() const { return quantity(fields.extras[5]); }

protected:
    using Base::Base;

    /// Answers field of the element's block from the host; 0 when the host
    /// fails or the table names no field (an extra quantity the element lacks).
    double quantity(double Block::*field) const
    {
        if (field == nullptr)
            return 0.0;
        return ElementQuantities::fetchValue(this->link, fields.block, field);
    }

private:
    // The host's field when the table names one, else the base class's answer.
    template <auto field, class Fallback>
    double answer(Fallback fallback) const
    {
        if constexpr (field != nullptr)
            return quantity(field);
        else
            return fallback();
    }
};

}  // namespace orvanta
