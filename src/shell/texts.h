#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "shell/data.h"

namespace tamsel {

/// The ids of the interface's languages.
namespace languageConstant {

inline constexpr int en = 0, fr = 1, de = 2, ru = 3, cn = 4, cn_f = 5;
inline constexpr int maxLanLenth = 6;

constexpr bool isLanguage(int id) { return id >= 0 && id < maxLanLenth; }

/// Each language's own name by id, then its word for "Language".
inline constexpr auto s_language =
    std::to_array<std::string_view>({"English", "Français", "Deutsch", "Pусский", "简体中文", "繁体中文", "Language",
                                     "Langue", "Sprache", "Язык", "语言", "語言"});

}  // namespace languageConstant

/// The edition: 24 levels, or 32.
enum class tamselVersion { version_1, version_2 };

/// The cut-scene actors that the code knows. The names are their tags; the values are no rows of the actor list.
enum class cinemaNpcOffestBodyH {
    cinemaNpc_chouxiaoya,
    cinemaNpc_xiaoya1,
    cinemaNpc_xiaoya2,
    cinemaNpc_xiaoya3,
    cinemaNpc_muya,
    cinemaNpc_yanze,
    cinemaNpc_shibingj,
    cinemaNpc_shibingk,
    cinemaNpc_shuwang,
    cinemaNpc_tuzi,
    cinemaNpc_ailisi,
    cinemaNpc_hero,
    cinemaNpc_xiaohua,
    cinemaNpc_zhizhe,
    cinemaNpc_shitouguai,
    cinemaNpc_huoji1,
    cinemaNpc_huoji2,
    cinemaNpc_laoshu2,
    cinemaNpc_baleiwu,
    cinemaNpc_xibing1,
    cinemaNpc_xibing2,
    cinemaNpc_xibing3,
    cinemaNpc_hutaojiazi,
    cinemaNpc_tianer,
    cinemaNpc_lieren1,
    cinemaNpc_lieren2,
    cinemaNpc_laonainai,
    cinemaNpc_nvwang,
    cinemaNpc_zhangyu,
    cinemaNpc_chuanzhang
};

/// One text in every language.
struct Translations {
    std::string m_en, m_cn, m_de, m_fr, m_ru, m_cn_f;

    /// English for an id that is no language.
    const std::string& in(int language) const;
};

/// Every text that the game shows, by table and row. A row outside its table throws.
class cText final : public Component {
public:
    using tamselVersion = tamsel::tamselVersion;
    using cinemaNpcOffestBodyH = tamsel::cinemaNpcOffestBodyH;

    using rewardTextData = Translations;
    struct chapterTextData : Translations {
        int m_soundId = 0;
    };
    struct cinemaTextData : Translations {
        int m_imageId = 0;
    };
    struct cinemaNpcList {
        std::string m_name;
    };
    struct bjMusicData {
        std::array<int, 4> m_list{};  ///< The music of each sub-scene; -1 keeps what plays.
    };

    static inline Ref<cText> m_instance;

    static constexpr int m_name_infoOffsetLenth = 80;    ///< From a reward's name to its description.
    static constexpr int m_fonid_levelchapterInfo = 32;  ///< From a level's title to its information.
    static constexpr int m_fonid_levelName = 69;         ///< From a level's title to its name.

    tamselVersion m_curVersion = tamselVersion::version_2;

    std::vector<rewardTextData> m_rewardTextData;
    std::vector<chapterTextData> m_chapterTextData;
    std::vector<cinemaNpcList> m_cinemaNpclist;
    std::vector<cinemaTextData> m_cinemaTextData;
    std::vector<bjMusicData> m_musicListData;

    /// In the current language.
    std::string getRewardDataText(int id) const;
    std::string getChapterDataText(int id) const;
    std::string getCinemaDataText(int id) const;
    int getCinemaDataImageId(int id) const;
    std::string getCinemaNpcTagName(int id) const;

    /// The row of "ctext/cinema" with that "name", for the interface's own captions and messages.
    std::string namedText(std::string_view name) const;

    /// Of the edition in force.
    int levelCount() const {
        return m_curVersion == tamselVersion::version_1 ? data::m_MaxLevel_v1 : data::m_MaxLevel_v2;
    }

    void fields(Fields& field) override;
    void start() override;

private:
    std::map<std::string, int, std::less<>> m_rowsByName;
};

}  // namespace tamsel
