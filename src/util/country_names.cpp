/*
 * Looks up the short display name of a country by its code and the interface language. Each row of
 * a fixed table maps a two-letter upper-case code to five names, and languageColumns fixes which
 * position belongs to which language. countryDisplayName upper-cases the code, finds the row and
 * turns the language into a position in it. An unlisted code comes back as its own upper-cased
 * text, and an unlisted language falls back to the first column.
 */
#include "util/country_names.h"

#include <QHash>
#include <QStringList>

#include <array>

namespace {

// The columns of the name table, in the order of the language picker.
const QStringList &languageColumns()
{
    // A language's index here is its index in each row of names: en is 0, ru 1, zh 2, fa 3 and kk
    // 4. Reordering this list alone would show names in the wrong language, and English must stay
    // first because countryDisplayName falls back to column 0.
    static const QStringList columns{QStringLiteral("en"), QStringLiteral("ru"), QStringLiteral("zh"),
                                     QStringLiteral("fa"), QStringLiteral("kk")};
    return columns;
}

using Names = std::array<QString, 5>;

// Short names, as a card has room for: the usual abbreviations where a
// language has one (USA, UAE), the common name where the official one is long.
const QHash<QString, Names> &nameTable()
{
    // Built once, on the first call, and kept from then on, so the returned reference stays valid
    // between lookups. Keys must be upper case, since the lookup upper-cases the code first; the
    // order of the rows does not matter. Each row needs all five names in column order: a shorter
    // row still compiles but leaves empty strings, which would show as blank names, while a sixth
    // name needs a larger Names and another entry in languageColumns. The texts are converted from
    // UTF-8, so this source must stay in that encoding.
    static const QHash<QString, Names> table{
        {"DE", {"Germany", "Германия", "德国", "آلمان", "Германия"}},
        {"NL", {"Netherlands", "Нидерланды", "荷兰", "هلند", "Нидерланд"}},
        {"FR", {"France", "Франция", "法国", "فرانسه", "Франция"}},
        {"GB", {"United Kingdom", "Великобритания", "英国", "بریتانیا", "Ұлыбритания"}},
        {"IE", {"Ireland", "Ирландия", "爱尔兰", "ایرلند", "Ирландия"}},
        {"SE", {"Sweden", "Швеция", "瑞典", "سوئد", "Швеция"}},
        {"NO", {"Norway", "Норвегия", "挪威", "نروژ", "Норвегия"}},
        {"FI", {"Finland", "Финляндия", "芬兰", "فنلاند", "Финляндия"}},
        {"DK", {"Denmark", "Дания", "丹麦", "دانمارک", "Дания"}},
        {"PL", {"Poland", "Польша", "波兰", "لهستان", "Польша"}},
        {"CZ", {"Czechia", "Чехия", "捷克", "چک", "Чехия"}},
        {"AT", {"Austria", "Австрия", "奥地利", "اتریش", "Аустрия"}},
        {"CH", {"Switzerland", "Швейцария", "瑞士", "سوئیس", "Швейцария"}},
        {"ES", {"Spain", "Испания", "西班牙", "اسپانیا", "Испания"}},
        {"PT", {"Portugal", "Португалия", "葡萄牙", "پرتغال", "Португалия"}},
        {"IT", {"Italy", "Италия", "意大利", "ایتالیا", "Италия"}},
        {"BE", {"Belgium", "Бельгия", "比利时", "بلژیک", "Бельгия"}},
        {"LU", {"Luxembourg", "Люксембург", "卢森堡", "لوکزامبورگ", "Люксембург"}},
        {"EE", {"Estonia", "Эстония", "爱沙尼亚", "استونی", "Эстония"}},
        {"LV", {"Latvia", "Латвия", "拉脱维亚", "لتونی", "Латвия"}},
        {"LT", {"Lithuania", "Литва", "立陶宛", "لیتوانی", "Литва"}},
        {"RO", {"Romania", "Румыния", "罗马尼亚", "رومانی", "Румыния"}},
        {"BG", {"Bulgaria", "Болгария", "保加利亚", "بلغارستان", "Болгария"}},
        {"HU", {"Hungary", "Венгрия", "匈牙利", "مجارستان", "Венгрия"}},
        {"SK", {"Slovakia", "Словакия", "斯洛伐克", "اسلواکی", "Словакия"}},
        {"SI", {"Slovenia", "Словения", "斯洛文尼亚", "اسلوونی", "Словения"}},
        {"HR", {"Croatia", "Хорватия", "克罗地亚", "کرواسی", "Хорватия"}},
        {"RS", {"Serbia", "Сербия", "塞尔维亚", "صربستان", "Сербия"}},
        {"MD", {"Moldova", "Молдова", "摩尔多瓦", "مولداوی", "Молдова"}},
        {"UA", {"Ukraine", "Украина", "乌克兰", "اوکراین", "Украина"}},
        {"GR", {"Greece", "Греция", "希腊", "یونان", "Грекия"}},
        {"US", {"USA", "США", "美国", "آمریکا", "АҚШ"}},
        {"CA", {"Canada", "Канада", "加拿大", "کانادا", "Канада"}},
        {"MX", {"Mexico", "Мексика", "墨西哥", "مکزیک", "Мексика"}},
        {"JP", {"Japan", "Япония", "日本", "ژاپن", "Жапония"}},
        {"KR", {"South Korea", "Южная Корея", "韩国", "کرهٔ جنوبی", "Оңтүстік Корея"}},
        {"SG", {"Singapore", "Сингапур", "新加坡", "سنگاپور", "Сингапур"}},
        {"HK", {"Hong Kong", "Гонконг", "香港", "هنگ‌کنگ", "Гонконг"}},
        {"TW", {"Taiwan", "Тайвань", "台湾", "تایوان", "Тайвань"}},
        {"TH", {"Thailand", "Таиланд", "泰国", "تایلند", "Таиланд"}},
        {"VN", {"Vietnam", "Вьетнам", "越南", "ویتنام", "Вьетнам"}},
        {"ID", {"Indonesia", "Индонезия", "印度尼西亚", "اندونزی", "Индонезия"}},
        {"PH", {"Philippines", "Филиппины", "菲律宾", "فیلیپین", "Филиппин"}},
        {"MY", {"Malaysia", "Малайзия", "马来西亚", "مالزی", "Малайзия"}},
        {"IN", {"India", "Индия", "印度", "هند", "Үндістан"}},
        {"AU", {"Australia", "Австралия", "澳大利亚", "استرالیا", "Аустралия"}},
        {"NZ", {"New Zealand", "Новая Зеландия", "新西兰", "نیوزیلند", "Жаңа Зеландия"}},
        {"AE", {"UAE", "ОАЭ", "阿联酋", "امارات", "БАӘ"}},
        {"SA", {"Saudi Arabia", "Саудовская Аравия", "沙特阿拉伯", "عربستان سعودی", "Сауд Арабиясы"}},
        {"TR", {"Turkey", "Турция", "土耳其", "ترکیه", "Түркия"}},
        {"IL", {"Israel", "Израиль", "以色列", "اسرائیل", "Израиль"}},
        {"EG", {"Egypt", "Египет", "埃及", "مصر", "Мысыр"}},
        {"IR", {"Iran", "Иран", "伊朗", "ایران", "Иран"}},
        {"BR", {"Brazil", "Бразилия", "巴西", "برزیل", "Бразилия"}},
        {"AR", {"Argentina", "Аргентина", "阿根廷", "آرژانتین", "Аргентина"}},
        {"CL", {"Chile", "Чили", "智利", "شیلی", "Чили"}},
        {"CO", {"Colombia", "Колумбия", "哥伦比亚", "کلمبیا", "Колумбия"}},
        {"ZA", {"South Africa", "ЮАР", "南非", "آفریقای جنوبی", "Оңтүстік Африка"}},
        {"RU", {"Russia", "Россия", "俄罗斯", "روسیه", "Ресей"}},
        {"BY", {"Belarus", "Беларусь", "白俄罗斯", "بلاروس", "Беларусь"}},
        {"KZ", {"Kazakhstan", "Казахстан", "哈萨克斯坦", "قزاقستان", "Қазақстан"}},
        {"AM", {"Armenia", "Армения", "亚美尼亚", "ارمنستان", "Армения"}},
        {"GE", {"Georgia", "Грузия", "格鲁吉亚", "گرجستان", "Грузия"}},
        {"AZ", {"Azerbaijan", "Азербайджан", "阿塞拜疆", "جمهوری آذربایجان", "Әзірбайжан"}},
    };
    return table;
}

} // namespace

QString countryDisplayName(const QString &code, const QString &language)
{
    // QString::toUpper ignores the system locale, so in becomes IN even under a Turkish one, where
    // a dotted capital would miss the row.
    const QString upper = code.toUpper();
    const auto found = nameTable().constFind(upper);
    if (found == nameTable().cend())
        return upper;
    // English for a language the table has no column for.
    const qsizetype column = languageColumns().indexOf(language);
    // For code de and language ru the row is DE and the column 1, which gives Германия. indexOf
    // matches the whole text and its case, so RU or ru_RU gives -1 and reads English.
    return found->at(column < 0 ? 0 : std::size_t(column));
}
