/*
 * Checks how sprite names are turned into drawn pictures. PictureForSprite takes the game's rules
 * from SpritePictures and a name, and returns a shape, whether a button body goes behind it, and a
 * turn. The table runs many names through it, and each failure prints the name concerned.
 */
#include "pictures/sprite_pictures.h"

#include <gtest/gtest.h>

using namespace tenfold;
using engine::render::FlatShape;
using engine::render::PictureForSprite;
using engine::render::SpritePicture;

TEST(SpritePictures, TheGamesNamesPickPicturesByTheirWords) {
    struct Case {
        const char* name;
        FlatShape shape;
        bool body;
    };
    // Several names hold more than one telling word, and the rows fix which one wins: btn_settings
    // is a gear on a button body, but panel_settings is a plain rounded panel. Changing the order
    // of the rules can break such pairs.
    const Case cases[] = {
        {"icon_coin", FlatShape::Coin, false},
        {"CoinsBig", FlatShape::Coin, false},
        {"money", FlatShape::Coin, false},
        {"btn_close", FlatShape::Cross, true},
        {"background", FlatShape::RoundRect, false},
        {"string", FlatShape::RoundRect, false},
        {"joystick_background", FlatShape::Ring, false},
        {"joystick_handle", FlatShape::Disc, false},
        {"btn_settings", FlatShape::Gear, true},
        {"btnWatchVideo", FlatShape::Video, true},
        {"play_wait", FlatShape::Ring, false},
        {"play_ready", FlatShape::Play, false},
        {"star_2", FlatShape::Star, false},
        {"panel_settings", FlatShape::RoundRect, false},
        {"panel_booster", FlatShape::RoundRect, false},
        {"ui/bar_fill", FlatShape::RoundRect, false},
        {"tile_skin", FlatShape::RoundRect, false},
        {"figure_gold", FlatShape::Figure, false},
        {"booster_freeze", FlatShape::Snowflake, false},
        {"booster_slowdown", FlatShape::Hourglass, false},
        {"booster_extratime", FlatShape::Clock, false},
        {"booster_masterpaper", FlatShape::Star, false},
        {"icon_daily", FlatShape::Gift, false},
        {"btn_spin", FlatShape::Wheel, true},
        {"", FlatShape::RoundRect, false},
    };
    for (const auto& c : cases) {
        SpritePicture p = PictureForSprite(SpritePictures(), c.name);
        EXPECT_EQ(p.shape, c.shape) << c.name;
        EXPECT_EQ(p.buttonBody, c.body) << c.name;
    }
    // The left arrow comes from a half turn of the picture, not from a shape of its own.
    EXPECT_EQ(PictureForSprite(SpritePictures(), "btn_arrow_left").turnDegrees, 180.0f);
}
