// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#include "morse/practice/word_lists.h"

namespace corvane {
namespace {

// Among the most frequent words of written English, and the short ones
// early lessons can already spell.
constexpr std::string_view kWords[] = {
    "THE",   "OF",    "AND",   "TO",    "IN",    "IS",    "YOU",   "THAT",  "IT",    "HE",    "WAS",   "FOR",
    "ON",    "ARE",   "AS",    "WITH",  "HIS",   "THEY",  "AT",    "BE",    "THIS",  "HAVE",  "FROM",  "OR",
    "ONE",   "HAD",   "BY",    "WORD",  "BUT",   "NOT",   "WHAT",  "ALL",   "WERE",  "WE",    "WHEN",  "YOUR",
    "CAN",   "SAID",  "THERE", "USE",   "AN",    "EACH",  "WHICH", "SHE",   "DO",    "HOW",   "THEIR", "IF",
    "WILL",  "UP",    "OTHER", "ABOUT", "OUT",   "MANY",  "THEN",  "THEM",  "THESE", "SO",    "SOME",  "HER",
    "WOULD", "MAKE",  "LIKE",  "HIM",   "INTO",  "TIME",  "HAS",   "LOOK",  "TWO",   "MORE",  "WRITE", "GO",
    "SEE",   "NUMBER", "NO",   "WAY",   "COULD", "PEOPLE", "MY",   "THAN",  "FIRST", "WATER", "BEEN",  "CALL",
    "WHO",   "OIL",   "ITS",   "NOW",   "FIND",  "LONG",  "DOWN",  "DAY",   "DID",   "GET",   "COME",  "MADE",
    "MAY",   "PART",  "OVER",  "NEW",   "SOUND", "TAKE",  "ONLY",  "LITTLE", "WORK", "KNOW",  "PLACE", "YEAR",
    "LIVE",  "ME",    "BACK",  "GIVE",  "MOST",  "VERY",  "AFTER", "THING", "OUR",   "JUST",  "NAME",  "GOOD",
    "MAN",   "THINK", "SAY",   "GREAT", "WHERE", "HELP",  "MUCH",  "BEFORE", "LINE", "RIGHT", "TOO",   "MEAN",
    "OLD",   "ANY",   "SAME",  "TELL",  "BOY",   "FOLLOW", "CAME", "WANT",  "SHOW",  "ALSO",  "AROUND", "FORM",
    "THREE", "SMALL", "SET",   "PUT",   "END",   "DOES",  "ANOTHER", "WELL", "LARGE", "MUST",  "BIG",   "EVEN",
    "SUCH",  "TURN",  "HERE",  "WHY",   "ASK",   "WENT",  "MEN",   "READ",  "NEED",  "LAND",  "HOME",  "US",
    "MOVE",  "TRY",   "KIND",  "HAND",  "PICTURE", "AGAIN", "CHANGE", "OFF", "PLAY",  "SPELL", "AIR",   "AWAY",
    "ANIMAL", "HOUSE", "POINT", "PAGE", "LETTER", "MOTHER", "ANSWER", "FOUND", "STUDY", "STILL", "LEARN", "SHOULD",
    "WORLD", "HIGH",  "EVERY", "NEAR",  "ADD",   "FOOD",  "BETWEEN", "OWN",  "BELOW", "COUNTRY", "PLANT", "LAST",
    "SCHOOL", "FATHER", "KEEP", "TREE",  "NEVER", "START", "CITY",  "EARTH", "EYE",   "LIGHT", "THOUGHT", "HEAD",
    "UNDER", "STORY", "SAW",   "LEFT",  "FEW",   "WHILE", "ALONG", "MIGHT", "CLOSE", "SOMETHING", "SEEM", "NEXT",
    "HARD",  "OPEN",  "EXAMPLE", "BEGIN", "LIFE", "ALWAYS", "THOSE", "BOTH", "PAPER", "TOGETHER", "GOT", "GROUP",
    "OFTEN", "RUN",   "IMPORTANT", "UNTIL", "CHILDREN", "SIDE", "FEET", "CAR", "MILE",  "NIGHT", "WALK",  "WHITE",
    "SEA",   "BEGAN", "GROW",  "TOOK",  "RIVER", "FOUR",  "CARRY", "STATE", "ONCE",  "BOOK",  "HEAR",  "STOP",
    "WITHOUT", "SECOND", "LATER", "MISS", "IDEA", "ENOUGH", "EAT",  "FACE",  "WATCH", "FAR",   "REAL",  "ALMOST",
    "LET",   "ABOVE", "GIRL",  "SOMETIMES", "MOUNTAIN", "CUT", "YOUNG", "TALK", "SOON", "LIST",  "SONG",  "BEING",
    "LEAVE", "FAMILY", "SURE", "MUSE",  "RUSE",  "RUNE",  "MARE",  "SUN",   "NURSE", "MUST",  "TRUE",  "STAR",
    "RAIN",  "SNOW",  "WIND",  "TRAIN", "RADIO", "KEY",   "TONE",  "SIGNAL", "ANTENNA", "POWER", "WAVE", "BAND",
};

// What operators send in a contact; '=' is the break between its parts.
constexpr std::string_view kPhrases[] = {
    "CQ CQ CQ",         "TNX FER CALL",      "UR RST 599",        "UR RST IS 579 = 579",   "5NN TU",
    "NAME HR IS TOM",   "NAME IS ANN",       "OP IS JOE",         "QTH IS PARIS",          "QTH NR LONDON",
    "HW CPY?",          "PSE QSL",           "QSL VIA BURO",      "TNX FER QSO",           "73 ES GL",
    "GL ES 73",         "GM OM",             "GA OM",             "GE OM",                 "FB OM",
    "WX HR SUNNY",      "WX IS RAIN, TEMP 12 C", "RIG IS 100 W",  "PWR 5 W",               "ANT IS DIPOLE",
    "ANT IS YAGI AT 15 M", "BK",             "R R",               "HPE CUAGN",             "CUL",
    "SRI QRM",          "QRS PSE",           "QRZ?",              "AGN PSE",               "MNI TNX",
    "DR OM",            "UR SIG FB",         "TU 73",             "K",                     "KN",
    "SK",               "ES",                "RST 559 = QSB",     "QRP 5 W = ANT WIRE",    "TNX FER NICE QSO.",
    "CALL IS PORTABLE, QTH PARK",  "MY WKD 40 M",  "OK OM",  "SURE",  "TEST TEST",
};

// ITU prefixes in the shapes their countries issue.
constexpr std::string_view kPrefixes[] = {
    "K",  "W",  "N",  "AA", "AB", "AC", "AD", "AE", "AF", "AG", "AI", "AJ", "AK", "KA", "KB", "KC", "KD",
    "KE", "KF", "KG", "KI", "KJ", "KK", "KN", "KO", "WA", "WB", "WD", "NA", "G",  "M",  "GM", "GW", "GI",
    "MM", "MW", "2E", "F",  "DL", "DK", "DJ", "DO", "DB", "DC", "DF", "DG", "DH", "I",  "IK", "IZ", "EA",
    "EB", "EC", "CT", "JA", "JE", "JF", "JH", "JR", "VK", "VE", "VA", "ZL", "ZS", "PA", "PD", "ON", "OH",
    "SM", "SA", "LA", "OZ", "SP", "SQ", "OK", "OM", "HA", "YO", "LZ", "UA", "RA", "RU", "R",  "9A", "S5",
    "YU", "OE", "HB", "EI", "LU", "PY", "XE", "VU", "BY", "BV", "HL", "DS", "YB", "4X", "9M", "ES", "YL",
    "LY", "ER", "UR", "UT", "EU", "TA", "SV", "EW",
};

}  // namespace

// The span takes its length from the array itself, so words can be added or removed above with no
// count to keep in step. It points into a table that lives as long as the program, and its views
// point at string literals, so nothing is copied and a caller may keep either. Each entry is one
// word of two to nine letters A to Z, with no spaces, digits or punctuation. The order is neither
// alphabetical nor by length, so finding a word takes a scan.
std::span<const std::string_view> CommonWords() { return kWords; }
// Unlike the words, an entry here can hold spaces, digits and the signs = ? , and . so whatever
// takes the text must cope with all of these. Parts are parted by single spaces, with none at
// either end, and = always stands as a part of its own, while other signs cling to the word
// before: "WX IS RAIN, TEMP 12 C" splits into six parts, the third being "RAIN,". Lengths run from
// the single character of "K" to whole sentences.
std::span<const std::string_view> QsoPhrases() { return kPhrases; }
// Entries are one or two characters long, and a digit can be part of the prefix, as in "9A" or
// "S5", apart from the call area digit that comes after it. Some entries begin others: "K" stands
// before "KA", so a front to back match on a call starting with KA would stop at "K" unless longer
// entries are tried first. "K", "KN" and "ES" are also whole phrases in the table above. None of
// the three tables is empty, so their sizes meet the n > 0 that RandomIndex asks for.
std::span<const std::string_view> CallsignPrefixes() { return kPrefixes; }

}  // namespace corvane
