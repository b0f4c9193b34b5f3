// The request log's view of a request's arguments: what names the records a
// request is about.

#include "host/api/EditRecords.h"
#include "host/api/LibraryRecords.h"
#include "host/api/NavigatorRecords.h"
#include "host/api/PrimitiveRecords.h"
#include "standin/HostDriver.h"
#include "standin/api/RequestParameters.h"

#include <cstring>
#include <sstream>
#include <string>

namespace API {

std::string HostDriver::describeArguments(Selector selector, const void* parameter1, const void* parameter2)
{
    if (parameter1 == nullptr)
        return {};
    std::ostringstream text;
    const auto guidOf = [](const GuidRecord& guid) { return "guid=" + guidText(guid); };
    switch (selector) {
    case Requests::GetElementAnyDatabase::selector:
    case Requests::GetElement::selector:
    case Requests::CreateElement::selector:
    case Requests::ChangeElement::selector:
    case Requests::GetDefaultElement::selector:
    case Requests::ChangeDefaultElement::selector: {
        const ElementHeader& header = static_cast<const Element*>(parameter1)->header;
        text << "type=" << header.typeId << ", " << guidOf(header.guid);
        if (selector == Requests::ChangeElement::selector && parameter2 != nullptr)
            text << ", memoMask=0x" << std::hex << static_cast<const ElementChange*>(parameter2)->memoMask;
        break;
    }
    case Requests::GetElementHeader::selector:
    case Requests::GetElementUserData::selector:
    case Requests::SetElementUserData::selector:
    case Requests::GetElementBox::selector:
    case Requests::ElementRequestRPAS::selector:
    case Requests::ElementRequestDRWE::selector:
    case Requests::RedrawElement::selector:
    case Requests::GetElementPartIdentity::selector: {
        const auto* header = static_cast<const ElementHeader*>(parameter1);
        text << "type=" << header->typeId << ", " << guidOf(header->guid);
        break;
    }
    case Requests::DecomposeElement::selector:
        text << guidOf(*Requests::first<Requests::DecomposeElement>(parameter1));
        break;
    case Requests::GetConnectedElements::selector: {
        const auto* query = Requests::first<Requests::GetConnectedElements>(parameter1);
        text << guidOf(query->element) << ", type=" << query->typeId;
        break;
    }
    case Requests::GetElementMemo::selector: {
        const auto* request = Requests::first<Requests::GetElementMemo>(parameter1);
        text << guidOf(request->guid) << ", mask=0x" << std::hex << request->mask;
        break;
    }
    case Requests::EditElements::selector: {
        const auto* list = Requests::first<Requests::EditElements>(parameter1);
        text << "count=" << list->count;
        if (parameter2 != nullptr)
            text << ", kind=" << Requests::second<Requests::EditElements>(parameter2)->kind;
        if (list->count == 1 && list->items != nullptr)
            text << ", " << guidOf(list->items[0].guid);
        break;
    }
    case Requests::OpenParameterEdit::selector: {
        const auto* target = Requests::first<Requests::OpenParameterEdit>(parameter1);
        text << "part=" << target->partIndex << ", type=" << target->typeCode << ", variation=" << target->variation
             << ", " << guidOf(target->guid);
        break;
    }
    case Requests::ChangeParameterValue::selector: {
        const auto* value = Requests::first<Requests::ChangeParameterValue>(parameter1);
        text << "name=" << std::string(value->name, strnlen(value->name, sizeof value->name)) << ", row=" << value->row
             << ", column=" << value->column;
        break;
    }
    case Requests::PairElements::selector:
    case Requests::UnpairElements::selector: {
        const auto* pair = static_cast<const ElementPair*>(parameter1);
        text << "first=" << guidText(pair->first) << ", second=" << guidText(pair->second);
        break;
    }
    case Requests::DrawElementPrimitives::selector: {
        const ElementHeader& header = Requests::first<Requests::DrawElementPrimitives>(parameter1)->header;
        text << "type=" << header.typeId << ", " << guidOf(header.guid);
        break;
    }
    case Requests::DrawSymbolPrimitives::selector: {
        const auto* request = Requests::first<Requests::DrawSymbolPrimitives>(parameter1);
        text << "part=" << request->libraryPartIndex << ", " << guidOf(request->guid);
        break;
    }
    case Requests::ObserveElement::selector:
    case Requests::GetElementPartName::selector:
    case Requests::GetElementFullId::selector:
    case Requests::GetElementId::selector:
    case Requests::GetElementLinks::selector:
    case Requests::GetTypedRelations::selector:
        text << guidOf(*static_cast<const GuidRecord*>(parameter1));
        break;
    case Requests::GetNeighbourType::selector:
        text << "neighbour=" << *Requests::first<Requests::GetNeighbourType>(parameter1);
        break;
    case Requests::GetNeighbourPoint::selector: {
        const auto* neighbour = Requests::first<Requests::GetNeighbourPoint>(parameter1);
        text << guidOf(neighbour->guid) << ", index=" << neighbour->inIndex;
        break;
    }
    case Requests::ListElements::selector: {
        const auto* query = Requests::first<Requests::ListElements>(parameter1);
        text << "type=" << query->typeId << ", flags=0x" << std::hex << query->flags;
        break;
    }
    case Requests::TestElementFilter::selector: {
        const auto* test = Requests::first<Requests::TestElementFilter>(parameter1);
        text << guidOf(test->guid) << ", flags=0x" << std::hex << test->flags;
        break;
    }
    case Requests::DeleteElements::selector:
    case Requests::ReserveElements::selector:
    case Requests::ReleaseElements::selector:
    case Requests::LockElements::selector:
    case Requests::UnlockElements::selector:
    case Requests::GroupElements::selector:
    case Requests::UngroupElements::selector:
    case Requests::BringToFront::selector:
    case Requests::BringForward::selector:
    case Requests::SendToBack::selector:
    case Requests::SendBackward::selector:
        text << "count=" << static_cast<const GuidList*>(parameter1)->count;
        break;
    case Requests::GetElementLinkValues::selector:
    case Requests::RemoveElementLink::selector:
    case Requests::CreateElementLink::selector: {
        const auto* link = static_cast<const ElementLinkRecord*>(parameter1);
        text << "from=" << guidText(link->from) << ", to=" << guidText(link->to);
        break;
    }
    case Requests::ChangeCurrentDatabase::selector:
    case Requests::ChangeCurrentWindow::selector:
    case Requests::GetDatabaseInfo::selector:
    case Requests::ChangeDatabaseInfo::selector:
    case Requests::CreateDatabase::selector:
    case Requests::DeleteDatabase::selector: {
        const auto* info = static_cast<const DatabaseInfo*>(parameter1);
        text << "type=" << info->typeCode << ", " << guidOf(info->guid);
        break;
    }
    case Requests::SetNavigatorItemPosition::selector: {
        const auto* position = Requests::second<Requests::SetNavigatorItemPosition>(parameter2);
        text << guidOf(*Requests::first<Requests::SetNavigatorItemPosition>(parameter1));
        if (position != nullptr)
            text << ", parent=" << guidText(position->parent) << ", previous="
                 << (position->previous != nullptr ? guidText(*position->previous) : std::string("none"));
        break;
    }
    case Requests::CreateNavigatorItem::selector:
    case Requests::ChangeNavigatorItem::selector: {
        const auto* record = static_cast<const NavigatorItem*>(parameter1);
        const bool settings =
            selector == Requests::ChangeNavigatorItem::selector
                ? parameter2 != nullptr
                : parameter2 != nullptr &&
                      Requests::second<Requests::CreateNavigatorItem>(parameter2)->settings != nullptr;
        text << "type=" << record->itemType << ", " << guidOf(record->guid) << (settings ? ", with settings" : "");
        break;
    }
    case Requests::ChangeSelection::selector: {
        const auto* change = Requests::first<Requests::ChangeSelection>(parameter1);
        text << (change->add ? "add" : "remove") << ", count=" << change->count;
        break;
    }
    case Requests::HighlightElements::selector:
        text << "count=" << Requests::first<Requests::HighlightElements>(parameter1)->count;
        break;
    case Requests::ChangeStorey::selector:
        text << "storey=" << Requests::first<Requests::ChangeStorey>(parameter1)->index
             << ", flag=" << static_cast<int>(Requests::first<Requests::ChangeStorey>(parameter1)->flag);
        break;
    case Requests::OpenProcessWindow::selector:
    case Requests::SetProcessPhase::selector:
        // The texts the user reads in the process window.
        text << "text=" << static_cast<const GS::UniString*>(parameter1)->ToCStr();
        if (parameter2 != nullptr)
            text << ", count=" << *static_cast<const std::int32_t*>(parameter2);
        break;
    default:
        break;
    }
    return text.str();
}

}  // namespace API
