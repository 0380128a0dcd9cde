#include "records/registerline.h"

#include <QCoreApplication>
#include <QEventLoop>

#include <future>

RegisterLine::RegisterLine(const SharedRegister::Connection &connection)
    : m_connection(connection)
{
    // A plain thread, joined when the line goes: joining waits for the thread's own
    // thread-local clean-up (OpenSSL's, from libpq's authentication), which a finished
    // QThread has not always done yet when the program ends.
    std::promise<QObject *> started;
    std::future<QObject *> worker = started.get_future();
    m_thread = std::thread([this, &started] {
        QEventLoop loop;
        QObject worker;
        m_loop = &loop;
        started.set_value(&worker);
        loop.exec();
        m_register.reset(); // the connection closes on the thread that opened it
    });
    m_worker = worker.get();
}

RegisterLine::~RegisterLine()
{
    // Queued behind the jobs in hand.
    end();
    if (m_thread.joinable())
        m_thread.join();
}

SharedRegister &RegisterLine::reg()
{
    if (!m_register)
        m_register = std::make_unique<SharedRegister>(m_connection);
    return *m_register;
}

void RegisterLine::end()
{
    if (m_ending)
        return;
    m_ending = true;
    QEventLoop *loop = m_loop;
    QMetaObject::invokeMethod(m_worker, [loop] { loop->quit(); }, Qt::QueuedConnection);
}

void RegisterLine::retire()
{
    // Deleted once its last job is delivered; a line still busy when the program ends is
    // joined with the application's other children.
    if (QCoreApplication *app = QCoreApplication::instance(); app && !parent())
        setParent(app);
    QMetaObject::invokeMethod(
        m_worker,
        [this] {
            QMetaObject::invokeMethod(this, [this] { deleteLater(); }, Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
    end();
}
