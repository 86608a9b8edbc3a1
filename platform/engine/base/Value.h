#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Value;
struct ValueMap;
using ValueVector = std::vector<Value>;

/// A tagged value, as JSON and property lists hold them. Reading never fails: texts, numbers and bools convert into
/// each other, and whatever is missing or of the wrong kind reads as zero, empty or false.
class Value {
public:
    enum class Kind { None, Bool, Int, Unsigned, Float, Double, String, Vector, Map };

    Value() = default;
    Value(bool value);
    Value(int value);
    Value(unsigned value);
    Value(float value);
    Value(double value);
    Value(const char* text);
    Value(std::string text);
    Value(ValueVector vector);
    Value(ValueMap map);
    Value(const void*) = delete;  // Would otherwise become a bool.

    Value(const Value& other);
    Value(Value&& other) noexcept;
    Value& operator=(Value other) noexcept;
    ~Value();

    Kind kind() const { return kind_; }
    bool isNull() const { return kind_ == Kind::None; }
    bool isMap() const { return kind_ == Kind::Map; }
    bool isVector() const { return kind_ == Kind::Vector; }
    bool isString() const { return kind_ == Kind::String; }
    bool isNumber() const { return kind_ >= Kind::Int && kind_ <= Kind::Double; }

    bool asBool() const;
    /// Cuts the fraction off and clamps to the range.
    int asInt() const;
    float asFloat() const;
    double asDouble() const;
    std::string asString() const;
    const ValueVector& asVector() const;
    const ValueMap& asMap() const;

    /// The container to change; a value of another kind becomes an empty one first.
    ValueVector& editVector();
    ValueMap& editMap();

    const Value& operator[](std::string_view key) const;
    const Value& at(int index) const;
    /// Whether this is a map with an entry that is not null.
    bool has(std::string_view key) const { return !(*this)[key].isNull(); }

    bool operator==(const Value& other) const;

private:
    union Payload {
        double number;  // Holds every bool, int and float exactly.
        std::string* text;
        ValueVector* vector;
        ValueMap* map;
    };

    Kind kind_ = Kind::None;
    Payload payload_{};
};

/// Indexing a const map reads a missing key as null; indexing a mutable one inserts it.
struct ValueMap : std::map<std::string, Value, std::less<>> {
    ValueMap();
    ValueMap(std::initializer_list<value_type> entries);
    ValueMap(const ValueMap&);
    ValueMap(ValueMap&&) noexcept;
    ValueMap& operator=(const ValueMap&);
    ValueMap& operator=(ValueMap&&) noexcept;
    ~ValueMap();

    Value& operator[](std::string_view key);
    const Value& operator[](std::string_view key) const;
    /// Whether there is an entry that is not null.
    bool has(std::string_view key) const { return !(*this)[key].isNull(); }
};

/// The entry at a position that may come from outside; null when there is none.
const Value& entryAt(const ValueVector& vector, int index);

}  // namespace engine
