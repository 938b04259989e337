#pragma once

#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

namespace ZOR::Mobile::Json {

// A record member bound to its JSON key. Reading fills the member in place; writing reads it.
template <typename Record, typename Value>
struct JsonMember {
    using RecordType = Record;
    using ValueType = Value;

    std::string_view Name;
    Value Record::*Pointer;

    const Value& Get(const Record& record) const { return record.*Pointer; }
    template <typename Fn>
    void Update(Record& record, Fn&& read) const {
        read(record.*Pointer);
    }
};

// A property reached through a getter and a setter (for members that are not plain fields).
template <typename Record, typename Value, typename Getter, typename Setter>
struct JsonAccessor {
    using RecordType = Record;
    using ValueType = Value;

    std::string_view Name;
    Getter Getter_;
    Setter Setter_;

    Value Get(const Record& record) const { return Getter_(record); }
    template <typename Fn>
    void Update(Record& record, Fn&& read) const {
        Value value = Getter_(record);
        read(value);
        Setter_(record, std::move(value));
    }
};

template <typename Record, typename Value>
constexpr JsonMember<Record, Value> Member(std::string_view name, Value Record::*pointer) {
    return {name, pointer};
}

// Property("Key", [](const R& r) { return r.Get(); }, [](R& r, V v) { r.Set(v); })
template <typename Record, typename Getter, typename Setter>
constexpr auto Property(std::string_view name, Getter getter, Setter setter) {
    using Value = std::remove_cvref_t<std::invoke_result_t<Getter, const Record&>>;
    return JsonAccessor<Record, Value, Getter, Setter>{name, getter, setter};
}

// The one description of a record's JSON form: its properties in writing order. Specialise it
// with `static auto Properties() { return std::tuple{Member("Key", &R::Key), ...}; }`, or give
// the record a static JsonProperties() of the same form.
template <typename T>
struct JsonRecord {};

template <typename T>
requires requires {
    T::JsonProperties();
}
struct JsonRecord<T> {
    static auto Properties() { return T::JsonProperties(); }
};

template <typename T>
concept DescribedRecord = requires {
    JsonRecord<T>::Properties();
};

}  // namespace ZOR::Mobile::Json
