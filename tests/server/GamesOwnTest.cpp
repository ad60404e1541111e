#include "support/GamesOwn.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;

// Records of kinds that no game gives, so that this test alone fills them.
struct Given {
    int game;
    const char* note;
};
struct NeverGiven {
    int game;
};

TEST(GamesOwn, HoldsEachGamesRecordOnceInTheOrderOfTheGamesAndRefusesNone) {
    static const support::GivesItsOwn<Given> later{{3, "later"}}, earlier{{1, "earlier"}};
    EXPECT_THAT(support::EachGamesOwn<Given>("notes"),
                ElementsAre(Field(&Given::game, 1), Field(&Given::game, 3)));
    EXPECT_THROW(support::GivesItsOwn<Given>({3, "again"}), std::invalid_argument);
    EXPECT_THAT(support::EachGamesOwn<Given>("notes"), ElementsAre(Field(&Given::note, HasSubstr("earlier")),
                                                                   Field(&Given::note, HasSubstr("later"))));

    // A harness that would play no game at all says why, rather than playing none or dividing by none.
    try {
        support::EachGamesOwn<NeverGiven>("kind of table");
        ADD_FAILURE() << "an empty registry was handed out";
    } catch (const std::logic_error& error) {
        EXPECT_THAT(error.what(), HasSubstr("no game gives its own kind of table"));
    }
}

} // namespace
