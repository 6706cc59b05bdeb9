/*
 * Turns the listeners written for an event into wires of target, operation and constant, and calls
 * them. Read resolves each target through the Reader and picks the operation up front, so a bad
 * listener fails while data is read and Run has no lookup left to do. Relink passes targets and
 * constants through a Remap.
 */
#include "engine/scene/Event.h"

#include "engine/scene/Type.h"

namespace talvoran {

void WiredEvent::Read(const Data& data, Reader& reader) {
    // The append flag is used up here, so it holds for one read; without it the new list replaces
    // the old wires.
    if (!std::exchange(reader.append, false)) wires.clear();
    for (const Data& item : data.Items()) {
        const Data* constant = item.Find("with");
        if (item.IsMap() && item.Entries().size() != (constant ? 2u : 1u))
            item.Fail("a listener has only `call` and `with`");
        const std::string& call = (item.IsMap() ? item["call"] : item).Text();

        // "path:Kind.member", "path:member", or either without a path for the event's own object.
        const std::size_t colon = call.rfind(':');
        // "Picket:ShipAI.Reactivate" gives the path "Picket", the kind ":ShipAI" and the member
        // "Reactivate".
        const std::string path = colon == std::string::npos ? "." : call.substr(0, colon);
        std::string member = call.substr(colon + 1);
        std::string kind;
        if (const std::size_t dot = member.find('.'); dot != std::string::npos) {
            kind = ":" + member.substr(0, dot);
            member.erase(0, dot + 1);
        }
        Entity& target = reader.Resolve(path + kind, item);
        const TypeInfo& type = kind.empty() ? RecordInfo<Object>() : static_cast<Component&>(target).Info();

        const std::vector<const Operation*> overloads = type.FindOperations(member);
        if (overloads.empty()) item.Fail(fmt::format("{} has no operation \"{}\"", type.name, member));
        // Without "with" the first overload is taken and the loop below skips all. With it, the
        // first overload whose parse accepts the constant wins; if none does, the last refusal is
        // told.
        Wire wire{target, constant ? nullptr : overloads.front(), {}};
        std::string refusal = fmt::format("{}: \"{}\" takes no value", item.Place(), member);
        for (const Operation* overload : overloads) {
            if (wire.operation || !overload->parse) continue;
            try {
                wire.constant = overload->parse(*constant, reader);
                wire.operation = overload;
            } catch (const DataError& error) {
                refusal = error.what();
            }
        }
        if (!wire.operation) throw DataError(refusal);
        wires.push_back(std::move(wire));
    }
}

void WiredEvent::Relink(const Remap& remap) {
    for (Wire& wire : wires) {
        wire.target = remap(wire.target.Get());
        wire.constant = remap(wire.constant);
    }
}

void WiredEvent::Run(const std::vector<Wire>& wires, const Value& passed) {
    for (const Wire& wire : wires) {
        if (!wire.target) continue;
        Guard(wire.target.Get(), wire.operation->name,
              [&] { (*wire.operation)(*wire.target, wire.constant.IsEmpty() ? passed : wire.constant); });
    }
}

}  // namespace talvoran
