/*
 * Reads per-seat arrays in either stored form and prints nested values as indented text.
 */
#include "platform/base/utility.h"

namespace tavlo {

ValueList GetList(const ValueMap& map, const QString& key, int length, const Value& fallback) {
    const Value stored = map.Get(key);
    ValueList list = stored.IsList() ? stored.AsList() : ValueList();
    for (auto index = std::ssize(list); index < length; ++index) {
        // With length 3, a map holding only "1" gives fallback, its value, fallback. A short list
        // is padded at its end.
        list.push_back(stored.IsMap() ? stored.AsMap().Get(QString::number(index), fallback) : fallback);
    }
    return list;
}

QString DeepPrint(const Value& value, int level) {
    const QString indent(2 * level, ' ');
    if (value.IsMap()) {
        QString text = indent + "{\n";
        // The nested text brings its own indent and line end, so a container's opening bracket
        // follows its key after extra spaces.
        for (const auto& [key, entry] : value.AsMap()) text += indent + key + ": " + DeepPrint(entry, level + 1);
        return text + indent + "}\n";
    }
    if (value.IsList()) {
        QString text = indent + "[\n";
        for (int index = 0; const Value& item : value.AsList()) {
            const QString printed = item.IsNull() ? "<null>\n" : DeepPrint(item, level + 1);
            text += indent + '[' + QString::number(index++) + "]: " + printed;
        }
        return text + indent + "],\n";
    }
    return indent + (value.IsNull() ? "<null>" : value.ToString()) + '\n';
}

}  // namespace tavlo
