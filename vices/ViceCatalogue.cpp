#include "vices/ViceCatalogue.h"

#include "engine/LocaleText.h"

const std::array<VicePreset, 9> &ViceCatalogue()
{
    static const std::array<VicePreset, 9> rows = {{
        {"Smoking", "Cigarettes", "smoked", "per day", "per week", "pack", "20", "25", 3.00, "20", "0"},
        {"Beer", "Beers", "drunk", "per day", "per week", "", "6", "24", 4.00, "6", "0"},
        {"Drinking", "Drinks", "consumed", "per day", "per week", "bottle", "10", "15", 10.00, "10", "0"},
        {"eBay", "Auctions", "won", "per week", "per month", "auction", "1", "1", 25.00, "2", "0"},
        {"Lottery tickets", "Tickets", "bought", "per week", "per month", "ticket", "1", "5", 1.00, "5", "0"},
        {"M&Ms", "M&Ms", "eaten", "per day", "per week", "bag", "20", "40", 0.75, "40", "0"},
        {"Nicorette", "Pieces", "chewed", "per day", "per week", "box", "48", "108", 40.00, "10", "0"},
        {"Snickers", "Bars", "eaten", "per day", "per week", "bar", "1", "6", 0.75, "2", "0"},
        {"Starbucks", "Coffees", "drunk", "per day", "per week", "cup", "1", "1", 2.50, "2", "0"},
    }};
    return rows;
}

ViceDefinition DefinitionOf(const VicePreset &preset)
{
    ViceDefinition d;
    d.vice = preset.vice;
    d.verb = preset.verb;
    d.firstPeriod = preset.firstPeriod;
    d.secondPeriod = preset.secondPeriod;
    d.container = preset.container;
    d.firstPackSize = preset.firstPackSize;
    d.secondPackSize = preset.secondPackSize;
    d.price = FormatCurrency(preset.price);
    d.quantity = preset.quantity;
    d.slippage = preset.slippage;
    return d;
}

const std::array<QString, 10> &ViceListTexts()
{
    static const std::array<QString, 10> texts = [] {
        std::array<QString, 10> t;
        for (size_t i = 0; i < ViceCatalogue().size(); ++i)
            t[i] = ViceCatalogue()[i].listText;
        t[kCustomViceIndex] = kCustomViceName;
        return t;
    }();
    return texts;
}

const std::array<QString, 5> &PeriodCaptions()
{
    static const std::array<QString, 5> captions = {"per hour", "per day", "per week", "per month", "per year"};
    return captions;
}

const std::array<double, 5> &PeriodDays()
{
    static const std::array<double, 5> days = {1.0 / 24.0, 1.0, 7.0, 30.0, 365.0};
    return days;
}

bool IsEarlierCustomViceName(const QString &name)
{
    return name == QLatin1String("Custom") || name == QLatin1String("Duri-r-ezare[tm]")
        || name == QLatin1String("Duri-r-ezare [tm]");
}
