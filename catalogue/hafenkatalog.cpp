// SPDX-License-Identifier: GPL-3.0-or-later
#include "hafenkatalog.h"

#include <algorithm>

namespace {

// Facility flags as written in the catalogue: one digit per facility in Infrastruktur order,
// grouped by five for the reader.
consteval std::array<bool, alleInfrastrukturen.size()> flags(const char *ziffern)
{
    std::array<bool, alleInfrastrukturen.size()> angebot{};
    std::size_t i = 0;
    for (const char *z = ziffern; *z; ++z) {
        if (*z == ' ')
            continue;
        if ((*z != '0' && *z != '1') || i == angebot.size())
            throw "malformed facility flags";
        angebot[i++] = *z == '1';
    }
    if (i != angebot.size())
        throw "malformed facility flags";
    return angebot;
}

// Name, Koordinaten, Tel, Fax, Liegeplatz, Tiefgang, Offen, facilities
// (Werkstatt Wasser Strom Rest Kaffee  Leben WC Dusche Park Wasch  Wetter Tank Kran Slip ACI).
// The texts are display texts and stay exactly as the harbour guide gives them, irregular forms
// included; the order is the list's order and is not alphabetical everywhere.
// clang-format off
constexpr std::array<Hafen, Hafenkatalog::anzahl> katalog{{
    /*  1 */ {u"Bakar (bei Rijeka)", u"45°18,4'N   014°32,2'E", u"+385 51 761 214", u"keine Angaben", u"keine Angaben", u"5m", u"Ganzjährig", flags("00010 10000 00010")},
    /*  2 */ {u"Baska (Insel Krk)", u"44°58'N   014°46'E", u"+385 51 856 821", u"keine Angaben", u"keine Angaben", u"3m", u"Ganzjährig", flags("01011 10000 10000")},
    /*  3 */ {u"Betina (Insel Murter)", u"43°49'N   015°36'E", u"+385 22 43 44 97", u"+385 22 43 44 97", u"180", u"2,6m", u"Ganzjährig", flags("11111 11111 11100")},
    /*  4 */ {u"Biograd Kornati", u"43°56,2'N   015°26,7'E", u"+385 23 38 38 00", u"+385 23 38 45 00", u"450", u"5m", u"Ganzjährig", flags("11111 11111 11100")},
    /*  5 */ {u"Biograd Sangulin", u"keine Angaben", u"+385 23 38 50 20", u"+385 23 38 49 44", u"150", u"4,5m", u"Ganzjährig", flags("11111 11110 11100")},
    /*  6 */ {u"Bozava (Dugi Otok)", u"44°08'N   014°55'E", u"+385 23 377 601", u"keine Angaben", u"keine Angaben", u"2m", u"Ganzjährig", flags("01110 10000 10000")},
    /*  7 */ {u"Brbinj (Dugi Otok)", u"44°04'N   015°01'E", u"keine Angaben", u"keine Angaben", u"keine Angaben", u"4m", u"Ganzjährig", flags("00010 10000 00000")},
    /*  8 */ {u"Cervar Porat (Istrien)", u"45°16,7'N   013°26,2'E", u"+385 52 43 66 61", u"+385 52 43 63 20", u"200", u"5m", u"Ganzjährig", flags("11111 11110 10110")},
    /*  9 */ {u"Cres ACI (Insel Cres)", u"44°57'N   014°24'E", u"+385 51 57 16 22", u"+385 57 11 25", u"450", u"5m", u"Ganzjährig", flags("11111 11111 11111")},
    /* 10 */ {u"Crikvenica", u"45°10,4'N   014°42'E", u"+385 51 242 321", u"keine Angaben", u"keine Angaben", u"3m", u"Ganzjährig", flags("11011 10000 11000")},
    /* 11 */ {u"Dragoca (Insel Susak)", u"44°31'N   014°18'E", u"keine Angaben", u"keine Angaben", u"keine Angaben", u"2m", u"Ganzjährig", flags("00000 10000 10000")},
    /* 12 */ {u"Dubrovnik ACI", u"42°40,3'N   018°07,6'E", u"+385 20 45 50 20", u"+385 20 45 50 22", u"450", u"6m", u"Ganzjährig", flags("11111 11111 11001")},
    /* 13 */ {u"Hramina (Insel Murter)", u"43°49'N   015°36'E", u"+385 22 43 44 11", u"+385 22 43 52 42", u"350", u"3m", u"Ganzjährig", flags("11111 11111 11110")},
    /* 14 */ {u"Icici ACI (Opatija)", u"45°19'N   014°17,7'E", u"+385 51 70 40 04", u"+385 51 70 40 24", u"300", u"7m", u"Ganzjährig", flags("11111 11111 11111")},
    /* 15 */ {u"Ilovik (Insel Ilovik)", u"44°28'N  014°33'E", u"keine Angaben", u"keine Angaben", u"keine Angaben", u"2m", u"Ganzjährig", flags("01000 10000 00000")},
    /* 16 */ {u"Ist (Insel Ist)", u"44°16'N   014°46'E", u"+385 23 372 449", u"keine Angaben", u"keine Angaben", u"3,5m", u"Ganzjährig", flags("01111 00000 10000")},
    /* 17 */ {u"Iz Marina (Insel Iz)", u"44°03'N   015°06,9'E", u"keine Angaben", u"keine Angaben", u"keine Angaben", u"2m", u"Mitte März bis Mitte Okt.", flags("11110 11100 10110")},
    /* 18 */ {u"Jablanac (Velebit)", u"44°42,6'N   014°54'E", u"+385 53 887 049", u"keine Angaben", u"keine Angaben", u"3m", u"Ganzjährig", flags("01010 10000 10000")},
    /* 19 */ {u"Jezera ACI (Insel Murter)", u"43°47,1'N   015°39,2'E", u"+385 22 43 93 15", u"+385 22 43 92 94", u"200", u"5m", u"Ganzjährig", flags("11111 01110 11001")},
    /* 20 */ {u"Kaprije (Insel Kaprije)", u"43°41'N   015°42,6'E", u"keine Angaben", u"keine Angaben", u"keine Angaben", u"3m", u"Ganzjährig", flags("00010 10000 00000")},
    /* 21 */ {u"Karlobag (Velebit)", u"44°31,5'N   015°05'E", u"+385 53 684 030", u"keine Angaben", u"keine Angaben", u"4m", u"Ganzjährig", flags("01011 10000 10000")},
    /* 22 */ {u"Korcula ACI (Insel Korcula)", u"42°57,6'N   017°08,4'E", u"+385 20 71 16 61", u"+385 20 71 17 48", u"135", u"4,5m", u"Ganzjährig", flags("11111 11111 11011")},
    /* 23 */ {u"Kraljevica (Bucht von Bakar)", u"45°16'N   014°34'E", u"+385 51 281 330", u"keine Angaben", u"keine Angaben", u"1,5m", u"Ganzjährig", flags("11011 10000 10000")},
    /* 24 */ {u"Krijal (Insel Premuda)", u"44°20'N   014°36'E", u"keine Angaben", u"keine Angaben", u"keine Angaben", u"1,5m", u"Ganzjährig", flags("01010 00000 00000")},
    /* 25 */ {u"Krk (Insel Krk)", u"45°10,6'N   014°34'E", u"+385 51 221 380", u"keine Angaben", u"keine Angaben", u"3m", u"Ganzjährig", flags("11011 10000 11010")},
    /* 26 */ {u"Lovran (Golf v. Rijeka)", u"45°17,3'N   014°17'E", u"keine Angaben", u"keine Angaben", u"keine Angaben", u"2m", u"Ganzjährig", flags("01011 10000 00000")},
    /* 27 */ {u"Mali Losinj (Insel Losinj)", u"44°32,4'N   014°28,2'E", u"+385 51 23 16 26", u"+385 51 23 14 61", u"150", u"8m", u"Ganzjährig", flags("11111 11111 11110")},
    /* 28 */ {u"Malinska (Insel Krk)", u"45°08'N   014°32'E", u"+385 51 859 346", u"keine Angaben", u"keine Angaben", u"3m", u"Ganzjährig", flags("11011 10000 10110")},
    /* 29 */ {u"Milna ACI (Insel Brac)", u"43°19,6'N   016°27'E", u"+385 21 63 63 06", u"+385 21 63 62 72", u"170", u"5m", u"Ganzjährig", flags("11111 11110 11101")},
    /* 30 */ {u"Moscenicka Draga (Kvarner Bucht)", u"45°14'N   014°15'E", u"+385 51 737 501", u"keine Angaben", u"keine Angaben", u"3m", u"ganzjährig", flags("01011 10000 10010")},
    /* 31 */ {u"Nerezine (Insel Losinj)", u"44°40'N   014°24'E", u"keine Angaben", u"keine Angaben", u"keine Angaben", u"2m", u"Ganzjährig", flags("11010 10000 00010")},
    /* 32 */ {u"Novigrad (Istrien)", u"45°19'N   013°34'E", u"+385 52 75 70 77", u"+385 52 75 73 14", u"70", u"2m", u"Mitte März bis Nov.", flags("01111 11110 01110")},
    /* 33 */ {u"Novi Vinodolski (Vinodolski Kanal)", u"45°07'N   014°47,4'E", u"+385 51 244 345", u"keine Angaben", u"keine Angaben", u"4m", u"Ganzjährig", flags("11011 10000 11010")},
    /* 34 */ {u"Olib (Insel Olib)", u"44°23'N   014°47'E", u"keine Angaben", u"keine Angaben", u"keine Angaben", u"2,5m", u"Ganzjährig", flags("01010 11100 00000")},
    /* 35 */ {u"Omisalj (Insel Krk)", u"45°13'N   014°33'E", u"+385 51 842 053", u"keine Angaben", u"keine Angaben", u"3m", u"Ganzjährig", flags("01010 10000 10100")},
    /* 36 */ {u"Opatija Admiral", u"45°19,6'N   014°18,4'E", u"+385 51 27 15 33", u"+385 51 27 17 08", u"160", u"6m", u"Ganzjährig", flags("11111 11110 10100")},
    /* 37 */ {u"Pag (Insel Pag)", u"44°27'N   015°03'E", u"+385 23 611 023", u"keine Angaben", u"keine Angaben", u"2m", u"Ganzjährig", flags("01011 10000 10010")},
    /* 38 */ {u"Pakostane (Pasmanski Kanal)", u"43°55'N   015°31'E", u"keine Angaben", u"keine Angaben", u"keine Angaben", u"2m", u"Ganzjährig", flags("01010 10000 00000")},
    /* 39 */ {u"Palmizana ACI (Sv. Klement)", u"43°09,8'N   016°23,8'E", u"+385 21 74 49 95", u"+385 21 74 49 85", u"160", u"5m", u"Mitte März bis Ende Okt.", flags("01111 11100 10001")},
    /* 40 */ {u"Pasman (Insel Pasman)", u"43°57,5'N   015°23,5'E", u"keine Angaben", u"keine Angaben", u"keine Angaben", u"3m", u"Ganzjährig", flags("01010 10000 00000")},
    /* 41 */ {u"Piskera ACI (Insel Piskera)", u"43°45,6'N   015°21,2'E", u"+385 99 47 00 09", u"+385 99 47 00 09", u"150", u"3m", u"Mitte März bis Ende Okt.", flags("01111 11100 10001")},
    /* 42 */ {u"Pomer ACI (bei Pula)", u"42°49'N   013°54'E", u"+385 52 57 31 62", u"+385 51 57 32 66", u"220", u"6m", u"Ganzjährig", flags("11111 11110 10101")},
    /* 43 */ {u"Porec Parentium (Istrien)", u"45°12,4'N   013°36,2'E", u"+385 52 45 22 10", u"+385 52 45 22 12", u"200", u"5m", u"Ganzjährig", flags("11111 11110 10100")},
    /* 44 */ {u"Primosten Marina Kremik", u"43°34,2'N   015°56,6'E", u"+385 22 57 00 68", u"+385 22 57 11 42", u"270", u"7m", u"Ganzjährig", flags("11111 11110 11110")},
    /* 45 */ {u"Primosten Stadthafen", u"43°34'N   015°55'E", u"+385 22 570 266", u"keine Angaben", u"keine Angaben", u"3m", u"Ganzjährig", flags("01111 10000 10000")},
    /* 46 */ {u"Prvic Luka (Insel Prvic)", u"43°43'N   015°48'E", u"keine Angaben", u"keine Angaben", u"keine Angaben", u"3,5m", u"Ganzjährig", flags("01010 11000 00000")},
    /* 47 */ {u"Pula ACI", u"45°52,6'N   013°50'E", u"+385 52 21 91 42", u"+385 52 21 18 50", u"200", u"9m", u"Ganzjährig", flags("11111 01110 11101")},
    /* 48 */ {u"Pula Marina Veruda", u"44°49,8'N   013°50,1'E", u"+385 52 21 10 33", u"+385 52 21 11 94", u"630", u"4m", u"Ganzjährig", flags("11111 11111 11100")},
    /* 49 */ {u"Punat (Insel Krk)", u"45°01,3'N   014°37,6'E", u"+385 51 65 41 11", u"+385 51 65 41 10", u"900", u"3,5m", u"Ganzjährig", flags("11111 11111 11110")},
    /* 50 */ {u"Rabac (Istrien)", u"45°05'N   014°10'E", u"+385 52 872 085", u"keine Angaben", u"keine Angaben", u"2-3m", u"keine Angaben", flags("01111 11000 00100")},
    /* 51 */ {u"Rab ACI (Insel Rab)", u"44°45,4'N   014°46'E", u"+385 52 72 40 23", u"+385 52 72 42 29", u"150", u"5m", u"Mitte März bis Ende Okt.", flags("11111 11110 11001")},
    /* 52 */ {u"Rijeka", u"45°20'N   014°25'E", u"+385 51 214 031", u"keine Angaben", u"keine Angaben", u"8m", u"Ganzjährig", flags("11111 10000 11110")},
    /* 53 */ {u"Rivanj (Insel Rivanj)", u"44°09'N   015°02'E", u"keine Angaben", u"keine Angaben", u"keine Angaben", u"3m", u"Ganzjährig", flags("00000 10000 00000")},
    /* 54 */ {u"Rogoznica Marina Frapa", u"43°32'N   015°59'E", u"+385 22 55 99 00", u"+385 22 55 99 32", u"300", u"8m", u"Ganzjährig", flags("11111 11111 11000")},
    /* 55 */ {u"Rovinj ACI (Istrien)", u"45°04,6'N   013°38,04'E", u"+385 52 81 31 33", u"+385 52 81 31 33", u"380", u"9m", u"Ganzjährig", flags("11111 11110 10101")},
    /* 56 */ {u"Sali (Dugi Otok)", u"43°56,5'N   015°10'E", u"+385 23 377 021", u"keine Angaben", u"keine Angaben", u"3m", u"Ganzjährig", flags("01110 10000 10000")},
    /* 57 */ {u"Sibenik", u"43°44'N   015°54'E", u"+385 22 217 216", u"+385 22 217 378", u"keine Angaben", u"7m", u"Ganzjährig", flags("11011 10000 11000")},
    /* 58 */ {u"Silba (Insel Silba)", u"44°22,5'N   014°42,4'E", u"+385 23 370 047", u"keine Angaben", u"keine Angaben", u"2,5m", u"Ganzjährig", flags("01010 10000 10010")},
    /* 59 */ {u"Simuni ACI (Insel Pag)", u"44°28'N   014°57'E", u"+385 23 69 74 57", u"+385 23 69 74 62", u"175", u"3,5m", u"Ganzjährig", flags("11111 11110 11111")},
    /* 60 */ {u"Skradin ACI (Krka Wasserfälle)", u"43°49'N   015°55,6'E", u"+385 22 77 13 65", u"+385 22 77 11 63", u"200", u"4m", u"Ganzjährig", flags("01111 11110 11001")},
    /* 61 */ {u"Solaris Marina", u"43°41,9'   015°52,8'E", u"+385 22 361 001", u"+385 22 361 800", u"keine Angaben", u"2m", u"März bis Oktober", flags("01110 11100 10000")},
    /* 62 */ {u"Split ACI", u"43°30,1'N   016°26'E", u"+385 21 39 85 48", u"+385 21 39 85 56", u"360", u"3,5m", u"Ganzjährig", flags("11111 11111 11111")},
    /* 63 */ {u"Starigrad Paklenica", u"44°17,7'N   015°26,4'E", u"+385 23 79 062", u"keine Angaben", u"keine Angaben", u"2m", u"Ganzjährig", flags("01010 10000 10000")},
    /* 64 */ {u"Sukosan Zlatna Luka (Zadar)", u"44°03,6'N   015°18'E", u"+385 23 39 37 31", u"+385 23 39 35 88", u"1200", u"8m", u"Ganzjährig", flags("11111 11111 11100")},
    /* 65 */ {u"Supetarska Draga ACI (Rab)", u"44°48,2'N   014°43,8'E", u"+385 51 77 62 68", u"+385 51 77 62 22", u"270", u"3m", u"Ganzjährig", flags("11111 11110 11111")},
    /* 66 */ {u"Sutomiscica (Insel Ugljan)", u"44°06'N   015°10'E", u"keine Angaben", u"keine Angaben", u"keine Angaben", u"5m", u"Mitte März bis Mitte Okt.", flags("11111 11101 10010")},
    /* 67 */ {u"Tribunj Marina", u"43°45'N   015°45'E", u"+385 22 447 140", u"+385 22 447 141", u"Keine Angaben", u"3m", u"Keine Angaben", flags("11111 11110 10110")},
    /* 68 */ {u"Trogir ACI", u"43°30,8'N   016°15,2'E", u"+385 21 88 15 44", u"+385 21 88 12 58", u"180", u"4,5m", u"Ganzjährig", flags("11111 11111 11111")},
    /* 69 */ {u"Tucepi (Makarska)", u"43°16,5'N   017°03'E", u"+385 21 60 11 12", u"+385 21 60 11 13", u"70", u"5m", u"Ganzjährig", flags("01111 11110 00010")},
    /* 70 */ {u"Ugljan (Insel Ugljan)", u"44°08'N   015°07'E", u"keine Angaben", u"keine Angaben", u"keine Angaben", u"3m", u"Ganzjährig", flags("00010 10000 00000")},
    /* 71 */ {u"Umag ACI (Istrien)", u"45°26,02'N   013°31'E", u"+385 52 74 10 66", u"+385 52 74 11 60", u"520", u"5m", u"Ganzjährig", flags("11111 11111 11011")},
    /* 72 */ {u"Unije (Insel Unije)", u"44°38'N   014°15'E", u"keine Angaben", u"keine Angaben", u"keine Angaben", u"3m", u"Ganzjährig", flags("00010 00000 00000")},
    /* 73 */ {u"Uvala Lucina (Insel Molat)", u"44°13'N   014°53'E", u"keine Angaben", u"keine Angaben", u"keine Angaben", u"2m", u"Ganzjährig", flags("00111 00000 00000")},
    /* 74 */ {u"Valata Marina (Istrien)", u"45°07'N   013°37'E", u"+385 52 804 800", u"+385 52 811 463", u"keine Angaben", u"4m", u"nur im Sommer", flags("01100 11100 10010")},
    /* 75 */ {u"Veli Losinj (Insel Losinj)", u"44°31'N   014°30'E", u"keine Angaben", u"keine Angaben", u"keine Angaben", u"4m", u"Ganzjährig", flags("01011 10000 00000")},
    /* 76 */ {u"Vir (Insel Vir)", u"44°18'N   015°06'E", u"keine Angaben", u"keine Angaben", u"keine Angaben", u"2m", u"Ganzjährig", flags("01010 10000 00000")},
    /* 77 */ {u"Vitrenjak Marina (Zadar)", u"44°08'N   015°13'E", u"+385 23 33 10 76", u"+385 23 33 10 76", u"120", u"4m", u"Mitte März bis Mitte Okt.", flags("01100 01100 10110")},
    /* 78 */ {u"Vodice ACI", u"43°45,2'N   015°47'E", u"+385 22 44 30 86", u"+385 22 44 24 70", u"415", u"3m", u"Ganzjährig", flags("11111 11111 11111")},
    /* 79 */ {u"Vrbnik (Insel Krk)", u"45°05'N   014°41'E", u"keine Angaben", u"keine Angaben", u"keine Angaben", u"3m", u"Ganzjährig", flags("01010 10000 00000")},
    /* 80 */ {u"Vrboska ACI (Insel Hvar)", u"43°10,8'N   016°41'E", u"+385 21 77 40 18", u"+385 21 77 41 44", u"85", u"5m", u"Ganzjährig", flags("11111 11111 11101")},
    /* 81 */ {u"Vrgada (Insel Vrgada)", u"43°51'N   015°30'E", u"keine Angaben", u"keine Angaben", u"keine Angaben", u"2m", u"Ganzjährig", flags("00010 10000 00000")},
    /* 82 */ {u"Vrsar (Istrien)", u"45°09'N   013°36'E", u"+385 52 44 10 64", u"+385 52 44 10 62", u"220", u"10m", u"Ganzjährig", flags("11110 11010 11000")},
    /* 83 */ {u"Zadar Marina Borik", u"44°08'N   015°13'E", u"+385 23 33 10 18", u"+385 23 33 10 18", u"220", u"5m", u"Ganzjährig", flags("11111 11111 11110")},
    /* 84 */ {u"Zadar Iz (Insel Iz)", u"44°03'N   015°06,8'E", u"+385 23 27 70 06", u"+385 23 27 71 86", u"45", u"2,5m", u"Ganzjährig", flags("11110 11111 11010")},
    /* 85 */ {u"Zadar Marina Zadar", u"44°07,1'N   015°14'E", u"+385 23 33 27 00", u"+385 23 33 39 17", u"300", u"8m", u"Ganzjährig", flags("11111 11110 11110")},
    /* 86 */ {u"Zlarin (Insel Zlarin)", u"43°42'N   015°50,2'E", u"keine Angaben", u"keine Angaben", u"keine Angaben", u"3m", u"Ganzjährig", flags("01110 10000 00100")},
    /* 87 */ {u"Zut ACI (Insel Zut)", u"43°53,2N   015°17,4'E", u"+385 99 47 00 28", u"+385 99 47 00 28", u"120", u"4,5m", u"Mitte März bis Ende Okt.", flags("01111 11100 11001")},
}};
// clang-format on

} // namespace

namespace Hafenkatalog {

std::span<const Hafen> alle() { return katalog; }

QStringList namen()
{
    QStringList namen;
    namen.reserve(anzahl);
    for (const Hafen &hafen : katalog)
        namen.append(hafen.Name.toString());
    return namen;
}

const Hafen *finde(QStringView name)
{
    const auto treffer = std::ranges::find(katalog, name, &Hafen::Name);
    return treffer == katalog.end() ? nullptr : &*treffer;
}

} // namespace Hafenkatalog
