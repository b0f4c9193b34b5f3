// Object configurations and their pairings: the XML form, copies, finding
// and making pairings, resolving the replacement and custom parameters.

#include "ObjectConfiguration.h"
#include "ParameterMigrationDatabase.h"

#include "MigrationTestSupport.h"

#include "support/LibraryFixture.h"

#include "parameters/LengthParameter.h"
#include "parameters/ParameterList.h"
#include "parameters/StringParameter.h"
#include "elements/ComponentLink.h"

#include <gtest/gtest.h>

#include <string>

namespace migrationtest {

namespace {

using migration::ObjectConfiguration;
using migration::ObjectPairing;
using orvanta::String;

// Builds a ParameterList holding one length parameter per name and value, in the order given. An
// empty initializer gives an empty list, not a null one.
std::unique_ptr<orvanta::ParameterList> lengths(std::initializer_list<std::pair<const char*, double>> values)
{
    auto list = std::make_unique<orvanta::ParameterList>();
    for (const auto& [name, value] : values)
        list->append(std::make_unique<orvanta::LengthParameter>(String(name), value));
    return list;
}

// Type 4 is written with no mappedType attribute, and each other type carries one. Types 1 and 7
// are written as "object", the text that reads back as 4.
TEST(ObjectPairingXML, TheTypeIsAnAttributeOnlyWhenItIsNotAnObject)
{
    struct Case {
        std::int32_t type;
        const char* attribute;
    };
    const Case cases[] = {
        {2, " mappedType=\"window\""},    {3, " mappedType=\"door\""},      {4, ""},
        {5, " mappedType=\"lamp\""},      {6, " mappedType=\"zoneStamp\""}, {9, " mappedType=\"label\""},
        {13, " mappedType=\"skylight\""}, {1, " mappedType=\"object\""},    {7, " mappedType=\"object\""}};
    for (const Case& test : cases) {
        SCOPED_TRACE(test.type);
        ObjectPairing pairing;
        pairing.setOriginalName("Chair A");
        pairing.setMappedName("Chair B");
        // The mapped Guid is kept as text and written verbatim, so "{1}-{2}" goes out as it was
        // set.
        pairing.setMappedObjectGuid("{1}-{2}");
        pairing.setMappedType(test.type);
        EXPECT_EQ(writeXML(pairing), std::string("<objectPair") + test.attribute +
                                         "><originalName>Chair A</originalName><mappedName>Chair B</mappedName>"
                                         "<mappedObjectGuid>{1}-{2}</mappedObjectGuid></objectPair>");
    }
}

// Reading matches the type texts exactly. A change of case ("Door", "zonestamp"), an empty text or
// an unknown word gives 4, as does a missing attribute. An unknown child element such as colour is
// passed over, and the read still succeeds.
TEST(ObjectPairingXML, EveryTypeTextReadsBackAndUnknownTextsGiveAnObject)
{
    struct Case {
        const char* text;
        std::int32_t type;
    };
    const Case cases[] = {{"window", 2},    {"door", 3}, {"object", 4},    {"lamp", 5}, {"zoneStamp", 6}, {"label", 9},
                          {"skylight", 13}, {"Door", 4}, {"zonestamp", 4}, {"", 4},     {"chair", 4}};
    for (const Case& test : cases) {
        SCOPED_TRACE(test.text);
        ObjectPairing pairing;
        // Type 13 is replaced by assigning a default pairing, so each read below starts from a
        // default pairing rather than one of type 13.
        pairing.setMappedType(13);
        pairing = ObjectPairing();
        ASSERT_TRUE(readXML(std::string("<objectPair mappedType=\"") + test.text +
                                "\"><originalName>A</originalName></objectPair>",
                            pairing));
        EXPECT_EQ(pairing.getMappedType(), test.type);
        EXPECT_STREQ(pairing.getOriginalName().cStr(), "A");
    }
    ObjectPairing missing;
    ASSERT_TRUE(readXML("<objectPair><originalName>A</originalName><colour>red</colour></objectPair>", missing));
    EXPECT_EQ(missing.getMappedType(), 4);
}

// originalName, mappedName and an empty mappedObjectGuid element are written even when unset.
// customParameters is left out both when there is no list and when the list is empty.
TEST(ObjectPairingXML, CustomParametersAndMigrationsAreWrittenOnlyWhenThereAreAny)
{
    const std::string head = "<objectPair><originalName>A</originalName><mappedName>B</mappedName>"
                             "<mappedObjectGuid></mappedObjectGuid>";
    ObjectPairing pairing;
    pairing.setOriginalName("A");
    pairing.setMappedName("B");
    EXPECT_EQ(writeXML(pairing), head + "</objectPair>");
    pairing.setCustomParameterList(std::make_unique<orvanta::ParameterList>());
    EXPECT_EQ(writeXML(pairing), head + "</objectPair>") << "an empty custom list";

    pairing.setCustomParameterList(lengths({{"A", 0.5}}));
    const orvanta::Guid first(String("11111111-2222-3333-4444-555555555555"));
    const orvanta::Guid second(String("AAAAAAAA-2222-3333-4444-555555555555"));
    // Migrations are written after the custom parameters, one index element per Guid, in the order
    // pushed.
    pairing.getParameterMigrations().push_back(first);
    pairing.getParameterMigrations().push_back(second);
    const std::string xml = writeXML(pairing);
    EXPECT_NE(xml.find("<customParameters><parameter "), std::string::npos) << xml;
    EXPECT_NE(xml.find("<parameterList><index>11111111-2222-3333-4444-555555555555</index>"
                       "<index>AAAAAAAA-2222-3333-4444-555555555555</index></parameterList></objectPair>"),
              std::string::npos)
        << xml;

    // Reading restores the parameter (compared with equals) and both Guids in order, and writing
    // the result gives back the same text.
    ObjectPairing read;
    ASSERT_TRUE(readXML(xml, read));
    ASSERT_TRUE(read.getCustomParameters());
    ASSERT_EQ(read.getCustomParameters()->size(), 1u);
    EXPECT_TRUE(read.getCustomParameters()->at(0)->equals(*pairing.getCustomParameters()->at(0)));
    ASSERT_EQ(read.getParameterMigrations().size(), 2u);
    EXPECT_EQ(read.getParameterMigrations()[0], first);
    EXPECT_EQ(read.getParameterMigrations()[1], second);
    EXPECT_EQ(writeXML(read), xml);
}

TEST(ObjectConfigurationXML, PairingsAreWrittenOnlyWhenThereAreAny)
{
    ObjectConfiguration configuration(String("Chairs"));
    // The fixed edit time becomes the edit attribute, in the form seen in bare.
    configuration.setEditTime(editTime());
    const std::string bare = "<objectConfiguration edit=\"2024-05-17T10:30:00Z\"><name>Chairs</name>";
    EXPECT_EQ(writeXML(configuration), bare + "</objectConfiguration>");

    // An empty link still makes a pairing. Its mapped name stays empty until set, which is why the
    // door pairing writes an empty mappedName.
    ObjectPairing& pairing = configuration.makePairing("Chair A", orvanta::ComponentLink());
    pairing.setMappedName("Chair B");
    configuration.makePairing("Door 90", orvanta::ComponentLink()).setMappedType(3);
    // The edit time is stamped again after the pairings are made, so the text holds the fixed time
    // whatever makePairing set.
    configuration.setEditTime(editTime());
    const std::string xml = bare + "<pairingList><objectPair><originalName>Chair A</originalName><mappedName>Chair B"
                                   "</mappedName><mappedObjectGuid></mappedObjectGuid></objectPair>"
                                   "<objectPair mappedType=\"door\"><originalName>Door 90</originalName><mappedName>"
                                   "</mappedName><mappedObjectGuid></mappedObjectGuid></objectPair></pairingList>"
                                   "</objectConfiguration>";
    // Pairings are written in the order they were made, inside one pairingList, and only the door
    // carries a mappedType attribute.
    EXPECT_EQ(writeXML(configuration), xml);

    ObjectConfiguration read;
    ASSERT_TRUE(readXML(xml, read));
    ASSERT_NE(read.findPairing("Door 90"), nullptr);
    EXPECT_EQ(read.findPairing("Door 90")->getMappedType(), 3);
    EXPECT_EQ(writeXML(read), xml);

    configuration.removePairing("Chair A");
    configuration.removePairing("Door 90");
    configuration.setEditTime(editTime());
    // Removing both pairings leaves an empty list, which is written the same as no list.
    EXPECT_EQ(writeXML(configuration), bare + "</objectConfiguration>") << "an empty pairing list";
}

// clone shares the pairing list rather than copying it, so a pairing made through the copy is
// found in the original. resetValue then drops the copy's hold on that list: the copy finds
// nothing, while the original keeps Chair A.
TEST(ObjectConfiguration, ACopySharesItsPairings)
{
    ObjectConfiguration original(String("Chairs"));
    original.makePairing("Chair A", orvanta::ComponentLink());
    std::unique_ptr<orvanta::UserDataRecord> copy = original.clone();
    auto& configuration = dynamic_cast<ObjectConfiguration&>(*copy);
    configuration.makePairing("Window W", orvanta::ComponentLink());
    EXPECT_NE(original.findPairing("Window W"), nullptr);
    configuration.resetValue();
    EXPECT_EQ(configuration.findPairing("Chair A"), nullptr) << "clear drops the list";
    EXPECT_NE(original.findPairing("Chair A"), nullptr) << "which the original still holds";
}

TEST(ObjectConfiguration, RemovingKeepsTheOrderOfTheOthers)
{
    ObjectConfiguration configuration;
    // Removing from a configuration that has no pairings answers without making a list, so
    // getPairings stays null.
    configuration.removePairing("Chair A");
    EXPECT_EQ(configuration.getPairings(), nullptr) << "no list is made";
    for (const char* name : {"A", "B", "C"})
        configuration.makePairing(name, orvanta::ComponentLink());
    // A second pairing named B is added straight to the list. makePairing would not do this, since
    // a repeated name answers the existing pairing.
    configuration.getPairings()->emplace_back();
    configuration.getPairings()->back().setOriginalName("B");
    configuration.getPairings()->back().setMappedName("second B");

    // An unknown name changes nothing. A known name removes only the first match and keeps the
    // order of the rest: A, B, C, second B becomes A, C, second B.
    configuration.removePairing("D");
    EXPECT_EQ(configuration.getPairings()->size(), 4u);
    configuration.removePairing("B");
    ASSERT_EQ(configuration.getPairings()->size(), 3u);
    EXPECT_STREQ((*configuration.getPairings())[0].getOriginalName().cStr(), "A");
    EXPECT_STREQ((*configuration.getPairings())[1].getOriginalName().cStr(), "C");
    EXPECT_STREQ(configuration.findPairing("B")->getMappedName().cStr(), "second B");
}

// clone copies the migration list but shares the custom parameter list. B set through the copy
// shows in the original (2 entries), while clearing the copy's migrations leaves the original's
// one.
TEST(ObjectPairing, CopiesShareTheCustomListButNotTheMigrations)
{
    ObjectPairing pairing;
    pairing.setCustomParameterList(lengths({{"A", 1.0}}));
    pairing.getParameterMigrations().push_back(orvanta::Guid());
    std::unique_ptr<ObjectPairing> copy = pairing.clone();
    copy->setCustomParameter(orvanta::LengthParameter(String("B"), 2.0));
    copy->getParameterMigrations().clear();
    EXPECT_EQ(pairing.getCustomParameters()->size(), 2u);
    EXPECT_EQ(pairing.getParameterMigrations().size(), 1u);
}

// A name that matches ignoring case removes the old entry and appends the new one at the end, with
// its own spelling: A, B and then a gives B, a.
TEST(ObjectPairing, ACustomValueReplacesTheOneOfItsNameIgnoringCase)
{
    ObjectPairing pairing;
    pairing.setCustomParameter(orvanta::LengthParameter(String("A"), 1.0));
    pairing.setCustomParameter(orvanta::LengthParameter(String("B"), 2.0));
    pairing.setCustomParameter(orvanta::LengthParameter(String("a"), 3.0));
    const orvanta::ParameterList& list = *pairing.getCustomParameters();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_STREQ(list.at(0)->getName().cStr(), "B");
    EXPECT_STREQ(list.at(1)->getName().cStr(), "a");
}

// collectCustomParameters compares before and after by name, ignoring case. A changed value is set
// as a custom value, an equal one removes any custom entry of that name, and a name absent from
// before is not looked at. Existing custom entries stay ahead of added ones, which follow the
// order of after. No list is made when nothing changes and none existed.
TEST(ObjectPairing, CollectingKeepsExactlyTheValuesTheUserChanged)
{
    struct Case {
        const char* name;
        std::vector<std::pair<const char*, double>> custom;
        std::vector<std::pair<const char*, double>> before;
        std::vector<std::pair<const char*, double>> after;
        std::vector<std::pair<const char*, double>> expected;
        bool listMade;
    };
    const Case cases[] = {
        {"equal values make no list", {}, {{"A", 1}, {"B", 2}}, {{"A", 1}, {"B", 2}}, {}, false},
        {"a changed value is kept", {}, {{"A", 1}, {"B", 2}}, {{"A", 1}, {"B", 5}}, {{"B", 5}}, true},
        {"an equal value drops the custom entry", {{"A", 4}}, {{"A", 1}}, {{"A", 1}}, {}, true},
        {"names only in before stay", {{"C", 9}}, {{"A", 1}}, {{"A", 3}}, {{"C", 9}, {"A", 3}}, true},
        {"names missing from after are left alone", {{"A", 4}}, {{"A", 1}}, {{"B", 2}}, {{"A", 4}}, true},
        {"names are matched ignoring case", {}, {{"zzyzx", 1}}, {{"ZZYZX", 2}}, {{"ZZYZX", 2}}, true},
        {"last parameter first", {}, {{"A", 1}, {"B", 1}}, {{"B", 2}, {"A", 2}}, {{"B", 2}, {"A", 2}}, true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        ObjectPairing pairing;
        for (const auto& [name, value] : test.custom)
            pairing.setCustomParameter(orvanta::LengthParameter(String(name), value));
        orvanta::ParameterList before;
        for (const auto& [name, value] : test.before)
            before.append(std::make_unique<orvanta::LengthParameter>(String(name), value));
        orvanta::ParameterList after;
        for (const auto& [name, value] : test.after)
            after.append(std::make_unique<orvanta::LengthParameter>(String(name), value));
        pairing.collectCustomParameters(before, after);
        // Whether a list exists is checked apart from its size, because dropping the only custom
        // entry leaves an empty list, not a null one.
        ASSERT_EQ(static_cast<bool>(pairing.getCustomParameters()), test.listMade);
        if (!test.listMade)
            continue;
        const orvanta::ParameterList& custom = *pairing.getCustomParameters();
        ASSERT_EQ(custom.size(), test.expected.size());
        for (std::size_t index = 0; index < custom.size(); ++index) {
            EXPECT_STREQ(custom.at(index)->getName().cStr(), test.expected[index].first);
            // Values are compared as the parameter's text against toString of the expected number.
            EXPECT_EQ(custom.at(index)->getText(0, 0), orvanta::toString(test.expected[index].second));
        }
    }
}

// searches counts the host's log entries under the 'LPSR' key. After clearLogs, a count of zero
// shows that no library search reached the host.
class PairingLibrary : public librarytest::LibraryFixture {
protected:
    std::size_t searches() const { return count('LPSR'); }
};

// The ID is tried first. byId names Chair B but carries the door's unique ID, so the door is found
// and its type 3 replaces the default 4. byName's ID matches no part, so the name finds Chair B,
// and the type 13 set beforehand stays.
TEST_F(PairingLibrary, TheReplacementIsFoundByUniqueIdFirstThenByNameAndOnlyOnce)
{
    const std::int32_t chairB = addPart(4, "Chair B", librarytest::uniqueId(2));
    const std::int32_t door = addPart(3, "Door 100", librarytest::uniqueId(3));

    ObjectPairing byId;
    byId.setMappedName("Chair B");
    byId.setMappedObjectGuid(String(librarytest::uniqueId(3).c_str()));
    ASSERT_NE(byId.getReplacement(), nullptr);
    EXPECT_EQ(byId.getReplacement()->getIndex(), door);
    EXPECT_EQ(byId.getMappedType(), 3) << "taken from the part found by its ID";

    ObjectPairing byName;
    byName.setMappedName("Chair B");
    byName.setMappedObjectGuid(String(librarytest::uniqueId(9).c_str()));
    byName.setMappedType(13);
    ASSERT_NE(byName.getReplacement(), nullptr);
    EXPECT_EQ(byName.getReplacement()->getIndex(), chairB);
    EXPECT_EQ(byName.getMappedType(), 13) << "a name leaves the type as it was";

    // The result is kept in the pairing, so a second getReplacement after the logs are cleared
    // runs no search.
    host.clearLogs();
    EXPECT_EQ(byName.getReplacement()->getIndex(), chairB);
    EXPECT_EQ(searches(), 0u) << "resolved once";
}

TEST_F(PairingLibrary, AMissIsKeptUntilTheReplacementIsSetAgain)
{
    ObjectPairing pairing;
    pairing.setMappedName("Chair B");
    // A first lookup, made before Chair B exists, misses, and that miss is kept. Adding the part
    // afterwards changes neither the answer nor the search count.
    EXPECT_EQ(pairing.getReplacement(), nullptr);
    const std::int32_t chairB = addPart(4, "Chair B", librarytest::uniqueId(2));
    host.clearLogs();
    EXPECT_EQ(pairing.getReplacement(), nullptr) << "the miss is kept";
    EXPECT_EQ(searches(), 0u);

    // setReplacement resolves the link at once and stores the part's unique ID as the mapped Guid.
    // A new pairing with the same name has no kept miss and finds the part.
    ASSERT_TRUE(pairing.setReplacement(orvanta::ComponentLink(chairB, 4)));
    ASSERT_NE(pairing.getReplacement(), nullptr);
    EXPECT_EQ(pairing.getReplacement()->getIndex(), chairB);
    EXPECT_STREQ(pairing.getMappedObjectGuid().cStr(), librarytest::uniqueId(2).c_str());
    ObjectPairing fresh;
    fresh.setMappedName("Chair B");
    EXPECT_NE(fresh.getReplacement(), nullptr) << "a fresh pairing searches again";
}

TEST_F(PairingLibrary, SettingAReplacementTakesItsNameAndIdButNotItsType)
{
    const std::int32_t door = addPart(3, "Door 100", librarytest::uniqueId(3));
    ObjectPairing pairing;
    pairing.setMappedName("Old");
    pairing.setMappedType(4);
    // Both failing links answer false and leave the mapped name as it was: one whose index names
    // no part, as the false answer shows, and an empty one.
    EXPECT_FALSE(pairing.setReplacement(orvanta::ComponentLink(door + 5, 3)));
    EXPECT_FALSE(pairing.setReplacement(orvanta::ComponentLink()));
    EXPECT_STREQ(pairing.getMappedName().cStr(), "Old") << "a failure changes nothing";

    // On success the name and unique ID come from the door, while the type stays 4 although the
    // door's is 3.
    ASSERT_TRUE(pairing.setReplacement(orvanta::ComponentLink(door, 3)));
    EXPECT_STREQ(pairing.getMappedName().cStr(), "Door 100");
    EXPECT_STREQ(pairing.getMappedObjectGuid().cStr(), librarytest::uniqueId(3).c_str());
    EXPECT_EQ(pairing.getMappedType(), 4);
}

TEST_F(PairingLibrary, MakingAPairingKeepsItsCustomValuesAndMigrations)
{
    const std::int32_t chairB = addPart(4, "Chair B", librarytest::uniqueId(2));
    const std::int32_t door = addPart(3, "Door 100", librarytest::uniqueId(3));
    ObjectConfiguration configuration;
    ObjectPairing& made = configuration.makePairing("Chair A", orvanta::ComponentLink(chairB, 4));
    EXPECT_STREQ(made.getMappedName().cStr(), "Chair B");
    made.setCustomParameter(orvanta::LengthParameter(String("A"), 1.0));
    made.getParameterMigrations().push_back(orvanta::Guid(String("11111111-2222-3333-4444-555555555555")));

    // A repeated original name answers the same pairing object, now pointed at the door, with its
    // custom value and migration kept. The list still holds one pairing.
    ObjectPairing& again = configuration.makePairing("Chair A", orvanta::ComponentLink(door, 3));
    EXPECT_EQ(&again, &made);
    EXPECT_EQ(configuration.getPairings()->size(), 1u);
    EXPECT_STREQ(again.getMappedName().cStr(), "Door 100");
    EXPECT_EQ(again.getCustomParameters()->size(), 1u);
    EXPECT_EQ(again.getParameterMigrations().size(), 1u);

    // A link whose index reads no part still makes the pairing, with an empty mapped name.
    ObjectPairing& unresolved = configuration.makePairing("Window W", orvanta::ComponentLink(door + 7, 2));
    EXPECT_STREQ(unresolved.getOriginalName().cStr(), "Window W") << "made even when the link reads nothing";
    EXPECT_TRUE(unresolved.getMappedName().isEmpty());
}

TEST_F(PairingLibrary, MigrationsAreLookedUpInTheAddonsDatabaseWhenTheListHasNone)
{
    ObjectPairing pairing;
    const orvanta::Guid held(String("11111111-2222-3333-4444-555555555555"));
    const orvanta::Guid missing(String("22222222-2222-3333-4444-555555555555"));
    pairing.getParameterMigrations().push_back(held);
    pairing.getParameterMigrations().push_back(missing);
    // With no database set on the list and none registered, getRecordAt answers null and
    // getRecords an empty list.
    EXPECT_EQ(pairing.getParameterMigrations().getRecordAt(0), nullptr) << "no database anywhere";
    EXPECT_TRUE(pairing.getParameterMigrations().getRecords(false).empty());

    migration::ParameterMigrationDatabase registered;
    registered.createRecord(orvanta::Guid(), String("ZZYZX"), held);
    // Once the add-on holds a database, the held Guid resolves to its record. The Guid it lacks
    // gets a placeholder whose isCut is true, and an index past the two Guids answers null.
    addon().registerPackage(registered, 2);
    auto record = pairing.getParameterMigrations().getRecordAt(0);
    ASSERT_NE(record, nullptr);
    EXPECT_STREQ(record->getName().cStr(), "ZZYZX");
    auto placeholder = pairing.getParameterMigrations().getRecordAt(1);
    ASSERT_NE(placeholder, nullptr);
    EXPECT_TRUE(placeholder->isCut()) << "a placeholder for a Guid the database lacks";
    EXPECT_EQ(pairing.getParameterMigrations().getRecordAt(2), nullptr);

    // getRecords(true) answers entries whose first member is the list index, sorted by name, so
    // the placeholder at index 1 comes first.
    auto sorted = pairing.getParameterMigrations().getRecords(true);
    ASSERT_EQ(sorted.size(), 2u);
    EXPECT_EQ(sorted[0].first, 1u) << "\"missing \" sorts before \"zzyzx\"";
    EXPECT_EQ(sorted[1].first, 0u);

    migration::ParameterMigrationDatabase own;
    // A database set on the list is asked before the add-on's. This empty one lacks the held Guid,
    // so index 0 becomes a placeholder.
    pairing.getParameterMigrations().setDatabase(&own);
    EXPECT_EQ(pairing.getParameterMigrations().getRecordAt(0)->isCut(), true) << "the list's own database first";
}

}  // namespace

}  // namespace migrationtest
