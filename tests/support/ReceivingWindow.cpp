/*
 * Talks to a child program in lines over its standard input and output. Its reports update
 * received and returns through a signal, so start() and clear() wait with the event loop running.
 */
#include "support/ReceivingWindow.h"

#include <QTest>

ReceivingWindow::ReceivingWindow(QObject *parent) : QObject(parent)
{
    connect(&m_process, &QProcess::readyReadStandardOutput, this, [this] {
        // One signal can cover several lines; an unfinished one stays buffered until its newline
        // arrives.
        while (m_process.canReadLine()) {
            const QByteArray line = m_process.readLine().trimmed();
            if (line.startsWith("TEXT"))
                received = QString::fromUtf8(QByteArray::fromBase64(line.mid(5)));
            else if (line == "RETURN")
                ++returns;
            else if (line == "READY")
                received = QStringLiteral("<ready>");
        }
    });
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
}

ReceivingWindow::~ReceivingWindow()
{
    if (m_process.state() == QProcess::NotRunning)
        return;
    m_process.closeWriteChannel();
    if (!m_process.waitForFinished(3000))
        m_process.kill();
    m_process.waitForFinished(1000);
}

bool ReceivingWindow::start(const QString &program)
{
    m_process.start(program, {});
    return QTest::qWaitFor([this] { return received == QStringLiteral("<ready>"); }, 10000);
}

bool ReceivingWindow::clear()
{
    // Overwritten first, so that a text that was already empty is not taken for the answer.
    received = QStringLiteral("<not cleared>");
    m_process.write("CLEAR\n");
    return QTest::qWaitFor([this] { return received.isEmpty(); }, 5000);
}
