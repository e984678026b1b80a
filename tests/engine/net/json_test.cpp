/*
 * Checks how records declared with JSON_FIELDS are written as JSON and read back. Driver holds an
 * optional Garage, so nesting and lists are covered along with plain fields. Reading forgives
 * absent and unknown fields, but broken text or a value of the wrong type or range fails the whole
 * read with a message.
 */
#include <gmock/gmock.h>

#include "engine/net/json_record.h"

namespace busline {
namespace {

struct Garage {
    std::vector<int> buses;
    JSON_FIELDS(buses)
};

struct Driver {
    std::string name;
    int level = 1;
    float rating = 0;
    std::optional<Garage> garage;
    JSON_FIELDS(name, level, rating, garage)
};

TEST(JsonRecord, WritesEveryFieldInOrder) {
    // The stray byte FF is not valid UTF-8 and comes out as the replacement character. The unset
    // garage is written as an empty record, not as null.
    EXPECT_EQ(ToJson(Driver{.name = "අ\"\n\xFF", .rating = 4.5f}),
              R"({"name":"අ\"\n�","level":1,"rating":4.5,"garage":{"buses":[]}})");
    // Setting b again replaces its value but keeps its first place.
    EXPECT_EQ(Json().Set("b", 1).Set("a", std::vector{1, 4}).Set("b", true).Text(), R"({"b":true,"a":[1,4]})");
}

TEST(JsonRecord, KeepsDefaultsForWhatIsMissingAndIgnoresWhatIsUnknown) {
    const auto bare = FromJson<Driver>(R"({"rating":3,"name":null,"extra":[{}]})");
    ASSERT_TRUE(bare);
    EXPECT_EQ(bare->level, 1);
    EXPECT_EQ(bare->rating, 3);
    EXPECT_FALSE(bare->garage);
    EXPECT_THAT(FromJson<Driver>(R"({"garage":{"buses":[1,4]}})").value().garage.value().buses,
                testing::ElementsAre(1, 4));
}

TEST(JsonRecord, RefusesWhatItCannotReadWhole) {
    // The brackets balance and belong to an unknown field, so it is their depth of 500,000 that
    // must get the text refused, without exhausting the stack.
    const std::string deep = R"({"extra":)" + std::string(500000, '[') + std::string(500000, ']') + "}";
    // 2147483648 is one more than a 32-bit int holds, and 1e300 is beyond a float. A null inside a
    // list is refused, although a null field just keeps its default.
    const std::vector<std::string> texts = {"",
                                            "[]",
                                            "null",
                                            R"({"name":"cut)",
                                            "{\"name\":\"\xFF\"}",
                                            R"({"name":5})",
                                            R"({"level":"5"})",
                                            R"({"level":1.5})",
                                            R"({"level":2147483648})",
                                            R"({"level":18446744073709551615})",
                                            R"({"rating":1e300})",
                                            R"({"garage":[]})",
                                            R"({"garage":{"buses":[1,null]}})",
                                            deep};
    for (const std::string& text : texts) {
        std::string error;
        EXPECT_FALSE(FromJson<Driver>(text, &error)) << text.substr(0, 40);
        EXPECT_NE(error, "");
    }
}

}  // namespace
}  // namespace busline
