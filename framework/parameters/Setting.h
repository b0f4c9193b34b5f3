#pragma once

#include <cstdint>
#include <memory>
#include <new>

#include "foundation/DateTime.h"
#include "foundation/String.h"
#include "foundation/TracedException.h"

namespace orvanta {

/// A typed value with a state (1 default, 2 modified) that reads and writes
/// itself as any other type, compares itself with other settings and turns
/// into text and back. The kind decides every conversion; none throws.
/// Kinds derive from Setting as a virtual base so that a kind with two value
/// bases (MenuSetting) holds one state.
class Setting {
public:
    /// The state of a value never set.
    static constexpr std::int32_t DefaultState = 1;
    /// The state of a value set.
    static constexpr std::int32_t ModifiedState = 2;

    /// Kind codes.
    static constexpr std::int32_t VoidKind = 0;
    static constexpr std::int32_t AngleKind = 1;
    static constexpr std::int32_t AreaKind = 2;
    static constexpr std::int32_t BooleanKind = 3;
    static constexpr std::int32_t TimeKind = 4;
    static constexpr std::int32_t IDKind = 5;
    static constexpr std::int32_t Int32Kind = 6;
    static constexpr std::int32_t Int64Kind = 7;
    static constexpr std::int32_t LengthKind = 8;
    static constexpr std::int32_t RealKind = 9;
    static constexpr std::int32_t StringKind = 10;
    static constexpr std::int32_t VolumeKind = 11;

    virtual ~Setting() = default;
    /// Answers a new setting of the same class, value and state; none when
    /// memory runs out.
    virtual std::unique_ptr<Setting> clone() const = 0;
    /// Takes other's value: through this kind's own setter when other is of
    /// the same value class (state 2), else through other's text followed by
    /// other's state. Assigning a setting to itself does nothing.
    virtual void assign(const Setting& other);
    /// Writes the value as a 64-bit integer into value and answers it.
    virtual std::int64_t& getInt64(std::int64_t& value) const = 0;
    /// Writes the value as a date into value and answers it.
    virtual DateTime& getDateTime(DateTime& value) const = 0;
    /// Writes the value as a 32-bit integer into value and answers it.
    virtual std::int32_t& getInt32(std::int32_t& value) const = 0;
    /// Writes whether getInt32 gives other than 0 into value and answers it.
    virtual bool& getBool(bool& value) const;
    /// Writes the value as a double into value and answers it.
    virtual double& getReal(double& value) const = 0;
    /// Writes the value as text into value and answers it.
    virtual String& getText(String& value) const = 0;
    /// Answers whether other is of a partner class and holds the same value.
    virtual bool isEqual(const Setting& other) const = 0;
    /// Answers whether other is of a partner class and this value sorts first.
    virtual bool isLess(const Setting& other) const = 0;
    /// Answers whether the value counts as empty.
    virtual bool isEmpty() const = 0;
    /// Answers the kind code.
    virtual std::int32_t getKind() const = 0;
    /// Answers the state.
    virtual std::int32_t getState() const;
    /// Resets the value (the state as the kind says).
    virtual void clear() = 0;
    /// Sets the value from a 64-bit integer.
    virtual void setInt64(std::int64_t value) = 0;
    /// Sets the value from a date.
    virtual void setDateTime(const DateTime& value) = 0;
    /// Sets the value from a 32-bit integer.
    virtual void setInt32(std::int32_t value) = 0;
    /// Calls setInt32 with 1 or 0, then marks the state 2 whatever it did.
    virtual void setBool(bool value);
    /// Sets the value from a double.
    virtual void setReal(double value) = 0;
    /// Sets the value from text.
    virtual void setText(const String& value) = 0;

    /// Stores state as it is; property values keep the host's status here.
    void setState(std::int32_t value) { state = value; }

protected:
    Setting() = default;
    Setting(const Setting&) = default;
    Setting& operator=(const Setting&) = default;

    /// Marks the state 2.
    void markModified() { state = ModifiedState; }

    /// Answers a heap copy of setting, or none when memory runs out.
    template <typename Kind>
    static std::unique_ptr<Setting> copyOf(const Kind& setting)
    {
        try {
            return std::make_unique<Kind>(setting);
        } catch (const std::bad_alloc&) {
            return nullptr;
        } catch (const TracedException& error) {
            if (error.getType() != "bad_alloc")
                throw;
            return nullptr;
        }
    }

private:
    std::int32_t state = DefaultState;
};

}  // namespace orvanta
