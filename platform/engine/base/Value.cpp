/*
 * Keeps bools and numbers as a double inside the payload, and texts and containers on the heap,
 * each owned by one Value. The kind tells which payload member is valid, so the two must change
 * together. Readers convert on demand and answer a wrong kind with zero or a shared empty object;
 * editors replace the value first.
 */
#include "engine/base/Value.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <utility>

namespace engine {
namespace {

// What every failed lookup refers to, so callers get a reference that outlives the container they
// asked.
const Value kNone;

// Text after the number is ignored, so "12px" gives 12. from_chars accepts no plus sign, and
// leaves the 0 in place when it finds no number or one out of range. It does read "inf" and "nan",
// which the last line turns into 0.
double leadingNumber(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(" \t\n\v\f\r"), text.size()));
    if (text.starts_with('+')) text.remove_prefix(1);
    double number = 0;
    std::from_chars(text.data(), text.data() + text.size(), number);
    return std::isfinite(number) ? number : 0;
}

template <class Number>
std::string shortestText(Number number) {
    // Fixed notation is long: the largest double has 309 digits before the point, and tiny ones
    // need over 300 after it.
    char text[400];
    return {text, std::to_chars(std::begin(text), std::end(text), number, std::chars_format::fixed).ptr};
}

template <class Number>
Number clampedTo(double number) {
    using Limits = std::numeric_limits<Number>;
    // Clamps before the cast, which is undefined for a double outside the target's range: 3e9 as
    // an int becomes 2147483647. NaN would pass through the clamp, so it is caught first.
    return std::isnan(number) ? 0 : static_cast<Number>(std::clamp<double>(number, Limits::lowest(), Limits::max()));
}

}  // namespace

Value::Value(bool value) : kind_(Kind::Bool), payload_{value ? 1.0 : 0.0} {}
Value::Value(int value) : kind_(Kind::Int), payload_{static_cast<double>(value)} {}
Value::Value(unsigned value) : kind_(Kind::Unsigned), payload_{static_cast<double>(value)} {}
Value::Value(float value) : kind_(Kind::Float), payload_{value} {}
Value::Value(double value) : kind_(Kind::Double), payload_{value} {}
Value::Value(const char* text) : Value(std::string(text)) {}
Value::Value(std::string text) : kind_(Kind::String), payload_{.text = new std::string(std::move(text))} {}
Value::Value(ValueVector vector) : kind_(Kind::Vector), payload_{.vector = new ValueVector(std::move(vector))} {}
Value::Value(ValueMap map) : kind_(Kind::Map), payload_{.map = new ValueMap(std::move(map))} {}

// The payload is copied bitwise first; a heap pointer is then replaced by a deep copy, so that
// both destructors have their own object to delete.
Value::Value(const Value& other) : kind_(other.kind_), payload_(other.payload_) {
    if (isString()) payload_.text = new std::string(*other.payload_.text);
    if (isVector()) payload_.vector = new ValueVector(*other.payload_.vector);
    if (isMap()) payload_.map = new ValueMap(*other.payload_.map);
}

// Leaves the source null, so its destructor does not delete what moved here.
Value::Value(Value&& other) noexcept : kind_(std::exchange(other.kind_, Kind::None)), payload_(other.payload_) {}

// The parameter is already a copy or a moved value. After the swap it holds the old content and
// frees it on return, which also makes self-assignment harmless.
Value& Value::operator=(Value other) noexcept {
    std::swap(kind_, other.kind_);
    std::swap(payload_, other.payload_);
    return *this;
}

Value::~Value() {
    if (isString()) delete payload_.text;
    if (isVector()) delete payload_.vector;
    if (isMap()) delete payload_.map;
}

bool Value::asBool() const {
    // Compares the exact text, so "0.0" counts as true although it reads as the number 0.
    if (isString()) return !payload_.text->empty() && *payload_.text != "0" && *payload_.text != "false";
    return asDouble() != 0;
}

int Value::asInt() const { return clampedTo<int>(asDouble()); }

float Value::asFloat() const { return clampedTo<float>(asDouble()); }

double Value::asDouble() const {
    if (isString()) return leadingNumber(*payload_.text);
    return isNumber() || kind_ == Kind::Bool ? payload_.number : 0;
}

std::string Value::asString() const {
    if (isString()) return *payload_.text;
    if (kind_ == Kind::Bool) return asBool() ? "true" : "false";
    // Printed as a float, 0.1f gives "0.1"; as a double it would show the digits of its rounding
    // error.
    if (kind_ == Kind::Float) return shortestText(asFloat());
    return isNumber() ? shortestText(payload_.number) : "";
}

const ValueVector& Value::asVector() const {
    static const ValueVector empty;
    return isVector() ? *payload_.vector : empty;
}

const ValueMap& Value::asMap() const {
    static const ValueMap empty;
    return isMap() ? *payload_.map : empty;
}

ValueVector& Value::editVector() {
    if (!isVector()) *this = ValueVector{};
    return *payload_.vector;
}

ValueMap& Value::editMap() {
    if (!isMap()) *this = ValueMap{};
    return *payload_.map;
}

const Value& Value::operator[](std::string_view key) const { return asMap()[key]; }

const Value& Value::at(int index) const { return entryAt(asVector(), index); }

bool Value::operator==(const Value& other) const {
    // Number kinds are interchangeable here: the int 1 equals the double 1.0. A bool is not a
    // number, so true differs from 1.
    if (isNumber() && other.isNumber()) return payload_.number == other.payload_.number;
    if (kind_ != other.kind_) return false;
    if (isVector()) return asVector() == other.asVector();
    if (isMap()) return asMap() == other.asMap();
    return asString() == other.asString();
}

ValueMap::ValueMap() = default;
ValueMap::ValueMap(std::initializer_list<value_type> entries) : map(entries) {}
ValueMap::ValueMap(const ValueMap&) = default;
ValueMap::ValueMap(ValueMap&&) noexcept = default;
ValueMap& ValueMap::operator=(const ValueMap&) = default;
ValueMap& ValueMap::operator=(ValueMap&&) noexcept = default;
ValueMap::~ValueMap() = default;

// An existing entry stays as it is; a missing one is inserted as null.
Value& ValueMap::operator[](std::string_view key) { return try_emplace(std::string(key)).first->second; }

const Value& ValueMap::operator[](std::string_view key) const {
    const auto entry = find(key);
    return entry == end() ? kNone : entry->second;
}

const Value& entryAt(const ValueVector& vector, int index) {
    return index >= 0 && index < std::ssize(vector) ? vector[index] : kNone;
}

}  // namespace engine
