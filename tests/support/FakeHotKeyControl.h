#pragma once

#include "desktop/HotKeyControl.h"
#include "desktop/SummaryOutput.h"

#include <QList>
#include <QStringList>

// A hot-key control for tests: remembers each combination it claimed and presses when asked.
class FakeHotKeyControl : public HotKeyControl
{
    Q_OBJECT

public:
    using HotKeyControl::HotKeyControl;
    HotKeyDelivery delivery() const override { return deliveryKind; }
    std::optional<HeldHotKey> heldKey() const override { return held; }

    // The desktop holds another key (or, with none, holds the combination itself again).
    void hold(std::optional<HeldHotKey> key)
    {
        held = std::move(key);
        Q_EMIT heldKeyChanged();
    }

    // The user presses the combination: heard only while something is claimed.
    void press()
    {
        if (claimed)
            Q_EMIT keyPressed();
    }

    HotKeyDelivery deliveryKind = HotKeyDelivery::Typed;
    QString refusal;      // when set, every claim is refused with this detail
    HotKeyError::What refusalKind = HotKeyError::What::Claim;
    QList<HotKey> claims; // every combination claimed, in order
    int releases = 0;     // how often a held combination was let go
    bool claimed = false; // a combination is held now
    std::optional<HeldHotKey> held;

protected:
    void reclaim() override
    {
        if (claimed) {
            claimed = false;
            ++releases;
        }
        if (!isEnabled())
            return;
        if (!refusal.isEmpty()) {
            Q_EMIT error({refusalKind, QStringLiteral("test"), refusal, QStringLiteral("FakeHotKeyControl")});
            return;
        }
        claims.append(hotKey());
        claimed = true;
    }
};

// A sentence output for tests: keeps what it was given.
class FakeSummaryOutput : public SummaryOutput
{
    Q_OBJECT

public:
    using SummaryOutput::SummaryOutput;
    void deliver(const QString &sentence) override { delivered.append(sentence); }
    void fail(const QString &detail)
    {
        Q_EMIT failed({HotKeyError::What::Delivery, QStringLiteral("test"), detail, QStringLiteral("FakeSummaryOutput")});
    }

    QStringList delivered;
};
