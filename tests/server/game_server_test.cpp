/*
 * Talks to a real game server over HTTP and checks profiles, totals, ranking, refusals and file
 * serving. The fixture starts a server on a temporary folder, and its helpers post JSON and return
 * a Reply with status and text. Profile data and running totals are kept apart: Save merges
 * members into a profile, Earn adds to a total, and Standing reads the totals back. Several tests
 * replace the server on the same folder to see what survives a restart, or stop it to damage the
 * database in between.
 */
#include "server/game_server.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <httplib.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/temp_folder.h"
#include "game/playerdata/links/online_settings.h"
#include "server/database.h"

namespace busline {
namespace {

using nlohmann::json;
using testing::HasSubstr;

const std::string kAmal = "0771234567";
const std::string kNila = "+94719876543";

struct Reply {
    // Stays 0 when no answer came at all, which matches none of the expected codes.
    int code = 0;
    std::string text;

    // Text that is not JSON gives a discarded value here and no exception, so a test can ask
    // whether the reply was an object.
    json Body() const { return json::parse(text, nullptr, false); }
    json Data() const { return Body().at("data"); }
};

class Server : public testing::Test {
protected:
    GameServer::Options Options() const { return {folder.Path() / "data", folder.Path() / "content"}; }

    httplib::Client Client() const {
        httplib::Client client(server->Url());
        // Paths go out exactly as written. Otherwise the client would encode the percent signs in
        // the file tests and the server would see other names.
        client.set_url_encode(false);
        return client;
    }

    static Reply Read(const httplib::Result& result) { return result ? Reply{result->status, result->body} : Reply{}; }
    Reply Get(std::string_view path) const { return Read(Client().Get(std::string(path))); }

    Reply Post(std::string_view path, const std::string& body) const {
        return Read(Client().Post(std::string(path), body, "application/json"));
    }

    // The members are taken by value, so adding the phone number does not alter the caller's
    // object. A phone_number already among them is overwritten.
    Reply PostAs(const std::string& phone, std::string_view path, json members = json::object()) const {
        members["phone_number"] = phone;
        return Post(path, members.dump());
    }

    // The document gives full links, so the server's own address is cut off to leave a path that
    // Get and Post accept. A link that is absent throws.
    std::string PathOf(const char* link) const {
        return Get(ServerPath::kEndpoints).Body().at(link).get<std::string>().substr(server->Url().size());
    }

    void Save(const std::string& phone, const json& members) const {
        EXPECT_EQ(PostAs(phone, ServerPath::kSetProfile, members).code, 200);
    }

    // The posted coins are added to the total and do not replace it: 300 and then 20 make 320.
    void Earn(const std::string& phone, int coins) const {
        EXPECT_EQ(PostAs(phone, PathOf("set_Total_Coins"), {{"coins", coins}}).code, 200);
    }

    Reply Profile(const std::string& phone) const { return PostAs(phone, ServerPath::kGetProfile); }
    json Standing(const std::string& phone) const { return PostAs(phone, ServerPath::kRank).Data(); }

    // Must come before the server, which keeps its data in it and has to be gone before the folder
    // is removed.
    TempFolder folder;
    // Optional, so that a test can stop the server or restart it. emplace destroys the old one
    // before it builds the new one, which matters because two servers may not share a data folder.
    std::optional<GameServer> server{Options()};
};

TEST_F(Server, MergesTheMembersPresentAndKeepsThemAcrossARestart) {
    EXPECT_EQ(Profile(kAmal).code, 404);
    EXPECT_EQ(Profile(kAmal).Body()["status"], "not_found");

    // Quotes, a semicolon and letters beyond ASCII must come back as plain text, unchanged.
    const std::string name = "අමල්'); DROP TABLE players;--";
    Save(kAmal, {{"name", name}, {"coins", 1000}, {"buses", {1, 4}}, {"accessories", {{"mirrors", {7}}}}});
    // The unknown member is dropped without a refusal, and the level beside it is still stored.
    Save(kAmal, {{"level", 5}, {"unheard_of", true}});
    // An empty list is a value like any other and replaces the old list, unlike a member that is
    // left out.
    Save(kAmal, {{"buses", json::array()}});
    // Accessories merge one level deeper: posting bumpers leaves the mirrors from the first save
    // in place.
    Save(kAmal, {{"accessories", {{"bumpers", {2, 3}}}}});
    server.emplace(Options());

    EXPECT_EQ(Profile(kAmal).Body()["status"], "success");
    json profile = Profile(kAmal).Data();
    EXPECT_EQ(profile["phone_number"], kAmal);
    EXPECT_EQ(profile["name"], name);
    EXPECT_EQ(profile["coins"], 1000);
    EXPECT_EQ(profile["level"], 5);
    EXPECT_EQ(profile["buses"], json::array());
    EXPECT_EQ(profile["accessories"]["mirrors"], json::array({7}));
    EXPECT_EQ(profile["accessories"]["bumpers"], json({2, 3}));
    EXPECT_FALSE(profile.contains("unheard_of"));
}

TEST_F(Server, TotalsAddUpAndNoSaveChangesThem) {
    Save(kAmal, {{"totaldistance", 12}});
    Earn(kAmal, 300);
    EXPECT_EQ(Profile(kAmal).code, 404) << "totals alone must not pass for a profile";

    Save(kAmal, {{"coins", 50}, {"totaldistance", 999}});
    Save(kAmal, {{"totaldistance", 65}});
    Earn(kAmal, 20);
    // 12 + 65 = 77: the 999 posted together with coins is not added.
    EXPECT_EQ(Standing(kAmal)["distance"], 77);
    EXPECT_EQ(Standing(kAmal)["coins"], 320);
    // The coins in the profile remain the 50 that were saved, whatever was earned.
    EXPECT_EQ(Profile(kAmal).Data()["coins"], 50);

    // 320 + INT32_MAX does not fit, so the total stops at the largest value and does not wrap
    // round to a negative one.
    Earn(kAmal, INT32_MAX);
    EXPECT_EQ(Standing(kAmal)["coins"], INT32_MAX);
}

TEST_F(Server, RanksByCoinsEarnedAndMasksNumbersInTheTopList) {
    Save(kAmal, {{"name", "Amal"}, {"coins", 90000}});
    Save(kNila, {{"name", "Nila"}, {"level", 3}, {"avatarindex", 2}});
    // These players earn 10, 20 and so on up to 250, more of them than the top list has room for.
    for (int player = 1; player <= 25; ++player) Earn(std::to_string(70000000 + player), player * 10);
    Earn(kNila, 100);
    Earn(kNila, 150);
    Earn(kAmal, 15);

    for (int run = 0; run < 2; ++run) {
        const json top = Get(ServerPath::kLeaderboard).Data();
        ASSERT_EQ(top.size(), 20);
        // Nila's 100 + 150 equals the 250 of the best numbered player, and she is listed ahead of
        // that player. Only the last four characters of her number remain readable.
        EXPECT_EQ(top[0], json::parse(R"({"rank":1,"phone_number":"XXXXXXXX6543","name":"Nila","coins":250,
                                          "level":3,"distance":0,"avatarindex":2})"));
        EXPECT_EQ(top[1]["coins"], 250);
        EXPECT_EQ(top[19]["rank"], 20);
        // With 15 coins earned, Amal stands behind Nila and the 24 players who have 20 or more,
        // which makes 26. The 90000 saved in the profile count for nothing here.
        EXPECT_EQ(Standing(kAmal)["rank"], 26);
        // The second round sees the same ranking after a restart, so neither the totals nor the
        // order of equals may depend on memory.
        server.emplace(Options());
    }
    EXPECT_EQ(PostAs("0700000000", ServerPath::kRank).code, 404);
}

TEST_F(Server, LosesNoPostOfClientsThatRaceEachOther) {
    {
        // Leaving this block joins the threads, so all 8 x 10 posts have been answered before the
        // total is read.
        std::vector<std::jthread> clients;
        for (int client = 0; client < 8; ++client) {
            clients.emplace_back([&] {
                for (int post = 0; post < 10; ++post) Save(kAmal, {{"totaldistance", 1}});
            });
        }
    }
    EXPECT_EQ(Standing(kAmal)["distance"], 80);
}

TEST_F(Server, RefusesMalformedRequestsAndStoresNothing) {
    // These 60000 brackets stay below the size that is refused as too large, so the nesting itself
    // has to lead to the 400 and must not exhaust the stack.
    const std::string deep = std::string(30000, '[') + std::string(30000, ']');
    const std::vector<std::string> bodies = {"", "[]", "null", "{", "{}", deep, R"({"phone_number":771234567})"};
    for (const std::string& body : bodies)
        EXPECT_EQ(Post(ServerPath::kSetProfile, body).code, 400) << body.substr(0, 40);

    for (const char* phone : {"", "123", "077 1234567", "077123456a", "1234567890123456", "' OR 1=1 --"}) {
        EXPECT_EQ(PostAs(phone, ServerPath::kSetProfile).code, 400) << phone;
        EXPECT_EQ(Profile(phone).code, 400) << phone;
    }

    // Each entry spoils one member by its type, sign, range, size or name: 2147483648, for one, is
    // INT32_MAX + 1.
    const std::vector<std::string> members = {R"("coins":"5")",
                                              R"("coins":-1)",
                                              R"("coins":1.5)",
                                              R"("coins":2147483648)",
                                              R"("coins":null)",
                                              R"("name":5)",
                                              R"("buses":1)",
                                              R"("buses":["1"])",
                                              R"("buses":[18446744073709551615])",
                                              R"("buses":)" + deep,
                                              R"("interior":[])",
                                              R"("interior":{"hubcaps":{}})",
                                              R"("totaldistance":-3)",
                                              R"("name":")" + std::string(300, 'n') + '"'};
    for (const std::string& member : members) {
        // The gems are valid and come first, so a server that stored members as it read them would
        // keep half of a refused post.
        const std::string body = fmt::format(R"({{"phone_number":"{}","gems":1,{}}})", kAmal, member);
        EXPECT_EQ(Post(ServerPath::kSetProfile, body).code, 400) << member.substr(0, 40);
    }
    EXPECT_EQ(PostAs(kAmal, PathOf("set_Total_Coins")).code, 400);
    EXPECT_EQ(Get(ServerPath::kLeaderboard).Data(), json::array());
}

TEST_F(Server, RefusesAnOversizedBodyHoweverItIsSent) {
    const std::string body = json{{"phone_number", kAmal}, {"padding", std::string(70000, ' ')}}.dump();
    EXPECT_EQ(Post(ServerPath::kSetProfile, body).code, 413);

    httplib::Client zipping = Client();
    // A run of spaces shrinks to very little when compressed, so the limit has to hold for the
    // unpacked body too.
    zipping.set_compress(true);
    EXPECT_EQ(Read(zipping.Post(std::string(ServerPath::kSetProfile), body, "application/json")).code, 413);
    EXPECT_EQ(Profile(kAmal).code, 404);
}

TEST_F(Server, NeverPassesATroubleOffAsAnUnknownPlayer) {
    Save(kAmal, {{"coins", 5}});
    // The server is stopped before the file is changed, and the new one has to read the damaged
    // row from disk.
    server.reset();
    server::Database(Options().dataFolder / "profiles.db").Execute("UPDATE players SET profile = '{damaged'");
    server.emplace(Options());

    // The player exists, so answering 404 would tell the game that there is no profile when there
    // is one that cannot be read.
    EXPECT_EQ(Profile(kAmal).code, 500);
    EXPECT_FALSE(PostAs(kAmal, "/games/lk/velmora/moved.php").Body().is_object());
}

TEST_F(Server, ABrokenProfileSpoilsNoPostThatIsWrittenWithIt) {
    Save(kAmal, {{"coins", 5}});
    server.reset();
    server::Database(Options().dataFolder / "profiles.db").Execute("UPDATE players SET profile = '{damaged'");
    server.emplace(Options());
    {
        std::vector<std::jthread> clients;
        for (int client = 0; client < 8; ++client) {
            // The client number is captured by value, because the loop changes its variable while
            // the threads run.
            clients.emplace_back([&, client] {
                for (int post = 0; post < 10; ++post) {
                    // Even clients post to the damaged profile and odd ones to a sound one, so
                    // that good and failing posts arrive side by side.
                    if (client % 2 == 0) {
                        EXPECT_EQ(PostAs(kAmal, ServerPath::kSetProfile, {{"gems", 1}}).code, 500);
                    } else {
                        Earn(kNila, 1);
                        Save(kNila, {{"totaldistance", 2}});
                    }
                }
            });
        }
    }
    const json nila = Standing(kNila);
    // Four odd clients post ten times each: 40 x 1 coin and 40 x 2 distance.
    EXPECT_EQ(std::tuple(nila["rank"], nila["coins"], nila["distance"]), std::tuple(1, 40, 80));
}

TEST_F(Server, ServesWhatItsEndpointsDocumentPromises) {
    EXPECT_EQ(PathOf("getProfile"), ServerPath::kGetProfile);
    EXPECT_EQ(PathOf("setProfile"), ServerPath::kSetProfile);
    EXPECT_EQ(PathOf("get_leaderboard"), ServerPath::kLeaderboard);
    EXPECT_EQ(PathOf("get_single_rank"), ServerPath::kRank);
    for (const char* page : {"privacyLink", "termsLink", "ContactLink", "faqlink"}) {
        EXPECT_THAT(Get(PathOf(page)).text, HasSubstr("<h1>")) << page;
    }
    EXPECT_EQ(Get(ServerPath::kStorePage).code, 200);
    EXPECT_EQ(Read(Client().Head(std::string(ServerPath::kProbe))).code, 204);
    EXPECT_EQ(Get(ServerPath::kEndpoints).Body()["servermaintenance"], 0);

    // News takes effect on the running server. Maintenance is given as a number and isEnabled as
    // text.
    server->Announce({.maintenance = true, .showDisclaimer = false});
    EXPECT_EQ(Get(ServerPath::kEndpoints).Body()["servermaintenance"], 1);
    EXPECT_EQ(Get(PathOf("disclaimerlink")).Body()["isEnabled"], "false");
}

TEST_F(Server, ServesNoFileOutsideTheContentFolder) {
    const std::filesystem::path content = Options().contentFolder;
    // The name begins with that of the content folder, so comparing paths as mere text would take
    // this file for one inside it.
    const std::filesystem::path secret = folder.Path() / "content-secret";
    const std::string bundle(200000, 'b');
    std::filesystem::create_directories(content);
    // The stream is a temporary and closes at the end of the statement, so the file is complete
    // before it is requested.
    std::ofstream(content / "hills.bundle") << bundle;
    std::ofstream(secret) << "secret";
    // The link lies inside the folder but leads out of it, so the server must judge where a path
    // ends up.
    std::filesystem::create_symlink(secret, content / "link");

    EXPECT_EQ(Get("/content/hills.bundle").text, bundle);
    // The list covers climbing out, plain and encoded, an absolute path, a name cut by a zero
    // byte, and the folder itself.
    const std::vector<std::string> names = {"../content-secret",
                                            "%2e%2e%2fcontent-secret",
                                            "../data/profiles.db",
                                            "link",
                                            secret.string(),
                                            "hills.bundle%00.png",
                                            "",
                                            "."};
    for (const std::string& name : names) EXPECT_EQ(Get("/content/" + name).code, 404) << name;
}

TEST_F(Server, SharesNeitherItsPortNorItsData) {
    // The running server holds the data folder. The next line takes a folder of its own, so there
    // it is the port that clashes.
    EXPECT_THROW(GameServer{Options()}, std::runtime_error);
    EXPECT_THROW(GameServer({.dataFolder = folder.Path() / "other", .port = server->Port()}), std::runtime_error);
}

}  // namespace
}  // namespace busline
