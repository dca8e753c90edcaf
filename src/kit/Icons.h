// The symbols of the game's icon font (Font Awesome 4.7 in assets/fonts), as UTF-8 text for a
// label whose font is Icons::Font.
#pragma once

struct Icons {
    static constexpr const char* Font = "FontAwesome";

    static constexpr const char* Pause = "\xEF\x81\x8C";
    static constexpr const char* Play = "\xEF\x81\x8B";
    static constexpr const char* Replay = "\xEF\x80\x9E";
    static constexpr const char* Home = "\xEF\x80\x95";
    static constexpr const char* LevelMap = "\xEF\x89\xB9";
    static constexpr const char* Speaker = "\xEF\x80\xA8";
    static constexpr const char* SpeakerOff = "\xEF\x80\xA6";
    static constexpr const char* Music = "\xEF\x80\x81";
    static constexpr const char* Settings = "\xEF\x80\x93";
    static constexpr const char* Trophy = "\xEF\x82\x91";
    static constexpr const char* Check = "\xEF\x80\x8C";
    static constexpr const char* Cross = "\xEF\x80\x8D";
    static constexpr const char* Lock = "\xEF\x80\xA3";
    static constexpr const char* Star = "\xEF\x80\x85";
    static constexpr const char* Video = "\xEF\x80\xBD";
    static constexpr const char* Language = "\xEF\x82\xAC";
};
