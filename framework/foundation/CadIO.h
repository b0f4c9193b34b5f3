#pragma once

// The base of the data streams: the stream state and the format flags.

#include <cstdint>

namespace orvanta {

class CadIO {
public:
    /// State values; they combine.
    enum State : std::uint16_t {
        Good = 0,
        Bad = 1,        ///< the stream cannot be used
        EndOfData = 2,  ///< the data is exhausted
        Failure = 4     ///< a read or write failed or a token did not parse
    };
    /// Format flag: booleans are the words "true" and "false".
    static constexpr std::uint32_t BoolAlpha = 1;

    /// A good stream with all format flags off.
    CadIO() = default;
    CadIO(const CadIO&) = delete;
    CadIO& operator=(const CadIO&) = delete;
    /// Ends the stream.
    virtual ~CadIO();

    /// Answers the error code of the object under the stream.
    virtual std::int32_t getError() const = 0;

    /// Answers the state.
    std::uint16_t getState() const { return state; }
    /// Adds state values.
    void addState(std::uint16_t values) { state = static_cast<std::uint16_t>(state | values); }
    /// Answers whether the state is 0.
    bool isGood() const { return state == Good; }
    /// Answers whether the state holds Bad or Failure.
    bool hasFailed() const { return (state & (Bad | Failure)) != 0; }
    /// Answers whether the state holds EndOfData.
    bool isAtEnd() const { return (state & EndOfData) != 0; }
    /// Answers the format flags.
    std::uint32_t getFormatFlags() const { return formatFlags; }
    /// Replaces the format flags.
    void setFormatFlags(std::uint32_t flags) { formatFlags = flags; }

protected:
    std::uint32_t formatFlags = 0;
    std::uint16_t state = Good;
};

}  // namespace orvanta
