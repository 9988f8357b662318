#pragma once

#include <QProcess>
#include <QTest>

// Counts the streams that reach the private sound server of tests/with-servers.sh --sound, as pactl
// hears of them, from the moment the watch starts.
class StreamWatch
{
public:
    StreamWatch()
    {
        QObject::connect(&m_pactl, &QProcess::readyReadStandardOutput, &m_pactl,
                         [this] { m_events += m_pactl.readAllStandardOutput(); });
        m_pactl.start(QStringLiteral("pactl"), {QStringLiteral("subscribe")});
        if (!m_pactl.waitForStarted())
            qFatal("pactl did not start");
        settle();
    }
    ~StreamWatch()
    {
        m_pactl.kill();
        m_pactl.waitForFinished();
    }

    int streams()
    {
        settle();
        return int(m_events.count("Event 'new' on sink-input"));
    }

    // What pactl says about the server's clients.
    static QString clients() { return pactl({QStringLiteral("list"), QStringLiteral("clients")}); }
    // What pactl says about the streams playing now.
    static QString playing()
    {
        return pactl({QStringLiteral("list"), QStringLiteral("sink-inputs")});
    }

private:
    // Waits until pactl has told everything the server did before now: the server reports a client
    // that connects now only after all of that. The first time, it also waits for the subscription
    // to begin, so a client may go unreported: hence the retries.
    void settle()
    {
        const qsizetype clientsBefore = connectedClients();
        for (int attempt = 0; attempt < 50; ++attempt) {
            pactl({QStringLiteral("info")});
            if (QTest::qWaitFor([&] { return connectedClients() > clientsBefore; }, 200))
                return;
        }
        qFatal("the sound server never reported a client");
    }
    qsizetype connectedClients() const { return m_events.count("Event 'new' on client"); }

    static QString pactl(const QStringList &arguments)
    {
        QProcess process;
        process.start(QStringLiteral("pactl"), arguments);
        if (!process.waitForFinished() || process.exitCode() != 0)
            qFatal("pactl %s failed", qPrintable(arguments.join(u' ')));
        return QString::fromUtf8(process.readAllStandardOutput());
    }

    QProcess m_pactl;
    QByteArray m_events;
};
