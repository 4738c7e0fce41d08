#pragma once

// The main window as the vice logic sees it: plain fields; option buttons behave as a group.

#include "engine/MeterTick.h"
#include "support/ManualClock.h"
#include "vices/ViceSwitcher.h"

#include <QDate>
#include <QString>
#include <QTime>

struct FakeViceView : ViceView
{
    QDate date;
    QTime time;
    QString amount, slippage, price;
    bool pack[2] = {true, false}, period[2] = {true, false};
    int timeUnit = -1;
    int index = 0;
    QString unitsFrame, unitsHeading, slippageCaption, priceFrame, windowCaption;
    QString periodCaptions[2] = {QStringLiteral("per month"), QStringLiteral("per month")};
    QString periodTags[2] = {QStringLiteral("30"), QStringLiteral("30")};
    bool secondPeriodVisible = true;
    QString packCaptions[2] = {QStringLiteral("20"), QStringLiteral("25")};
    bool packVisible[2] = {true, true};
    bool editAvailable = false;
    QString timeHeading, moneyHeading;

    // The quit details the meters count with, which the window's change handling keeps.
    MeterState *model = nullptr;

    QuitInputs inputs() const
    {
        const auto chosen = [](const bool (&o)[2]) { return o[0] ? 0 : o[1] ? 1 : StoredVice::kNoOption; };
        return {date, time, amount, slippage, price, packCaptions[pack[0] ? 0 : 1], chosen(pack), chosen(period)};
    }
    // What the window's change handling does after an input changes.
    void edited()
    {
        if (model)
            model->quit = ReadQuitDetails(inputs());
    }

    void showQuitDetails(const StoredVice &v) override
    {
        timeUnit = v.timeUnit;
        date = v.quitDate;
        time = v.quitTime;
        amount = v.amountText;
        slippage = v.slippageText;
        for (int w = 0; w < 2; ++w) {
            pack[w] = v.packOption == w;
            period[w] = v.periodOption == w;
        }
        price = v.priceText;
        edited();
    }
    void setAmountText(const QString &t) override { amount = t; edited(); }
    void setSlippageText(const QString &t) override { slippage = t; edited(); }
    void setPriceText(const QString &t) override { price = t; edited(); }
    void setPackSelected(int w, bool s) override
    {
        pack[w] = s;
        if (s)
            pack[1 - w] = false;
        edited();
    }
    void setPeriodSelected(int w, bool s) override
    {
        period[w] = s;
        if (s)
            period[1 - w] = false;
        edited();
    }
    int chosenViceIndex() const override { return index; }
    QString chosenViceText() const override
    {
        return index >= 0 && index < 10 ? ViceListTexts()[size_t(index)] : QString();
    }
    void setUnitsFrameCaption(const QString &c) override { unitsFrame = c; }
    void setUnitsHeading(const QString &c) override { unitsHeading = c; }
    void setSlippageCaption(const QString &c) override { slippageCaption = c; }
    void setPriceFrameCaption(const QString &c) override { priceFrame = c; }
    QString periodCaption(int w) const override { return periodCaptions[w]; }
    void setPeriodCaption(int w, const QString &c) override { periodCaptions[w] = c; }
    QString periodTag(int w) const override { return periodTags[w]; }
    void setPeriodTag(int w, const QString &t) override { periodTags[w] = t; }
    void setSecondPeriodVisible(bool v) override { secondPeriodVisible = v; }
    QString packCaption(int w) const override { return packCaptions[w]; }
    void setPackCaption(int w, const QString &c) override { packCaptions[w] = c; }
    void setPackVisible(int w, bool v) override { packVisible[w] = v; }
    void setWindowCaption(const QString &c) override { windowCaption = c; }
    void setEditButtonAvailable(bool a) override { editAvailable = a; }
    void setMeterHeadings(const QString &time, const QString &units, const QString &money) override
    {
        timeHeading = time;
        unitsHeading = units;
        moneyHeading = money;
    }
};

// What the program does when the vice logic tells it something, counted.
struct ViceReactions
{
    bool starting = false;
    int loads = 0;
    // The pause the custom vice's OK set last, if any.
    std::optional<bool> soundsPaused;

    // The vice list's selection, as the program handles it.
    void choose(ViceSwitcher &switcher)
    {
        if (switcher.SwitchVice(starting))
            ++loads;
    }
    void listenTo(CustomViceEditorLogic &editor)
    {
        editor.soundsPaused = [this](bool paused) { soundsPaused = paused; };
        editor.viceLoaded = [this] { ++loads; };
    }
};
