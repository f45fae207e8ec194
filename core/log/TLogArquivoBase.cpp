#include "core/log/TLogArquivoBase.h"

#include "platform/EBase.h"
#include "platform/PastaAplicacao.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>

#include <chrono>
#include <condition_variable>
#include <cxxabi.h>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

#include <cstdlib>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

constexpr int kTentativas = 16;
constexpr std::size_t kMaximoNaFila = 100000; // beyond this a stuck disk costs lines, not memory
constexpr qint64 kMsSemNovasTentativas = 2000;

struct TLinhaPendente
{
    QString arquivo;
    QString antesDoId;
    QString depoisDoId;
};

// The one writer of the process. Lines are appended in the order they were handed over, each
// with one write call on a file opened for appending, so that they stay whole even when other
// processes write to the same file.
class TEscritor
{
public:
    TEscritor()
        : m_thread([this] { executa(); })
    {}

    ~TEscritor()
    {
        {
            std::lock_guard trava(m_trava);
            m_parar = true;
        }
        m_mudou.notify_all();
        m_thread.join();
    }

    void enfileira(TLinhaPendente pLinha)
    {
        {
            std::lock_guard trava(m_trava);
            if (m_fila.size() >= kMaximoNaFila)
                return;
            m_fila.push_back(std::move(pLinha));
            ++m_entregues;
        }
        m_mudou.notify_all();
    }

    void aguarda()
    {
        std::unique_lock trava(m_trava);
        const quint64 alvo = m_entregues;
        m_mudou.wait(trava, [&] { return m_escritas >= alvo; });
    }

private:
    void executa()
    {
        const QString id =
            QString::number(quint32(::gettid()), 16).toUpper().rightJustified(8, u'0');
        std::unique_lock trava(m_trava);
        for (;;) {
            m_mudou.wait(trava, [&] { return m_parar || !m_fila.empty(); });
            if (m_fila.empty())
                return; // asked to stop and nothing left
            TLinhaPendente linha = std::move(m_fila.front());
            m_fila.pop_front();
            trava.unlock();
            grava(linha, id);
            trava.lock();
            ++m_escritas;
            m_mudou.notify_all();
        }
    }

    // Up to 16 attempts a random 1 to 16 ms apart; then the line is lost. After a loss, lines
    // for the same file get one attempt for a while, so an unwritable folder cannot pile up.
    void grava(const TLinhaPendente &pLinha, const QString &pId)
    {
        const QByteArray bytes = (pLinha.antesDoId + pId + pLinha.depoisDoId + u"\r\n"_s).toUtf8();
        const bool semNovasTentativas = pLinha.arquivo == m_arquivoComFalha
                                        && m_desdeAFalha.isValid()
                                        && m_desdeAFalha.elapsed() < kMsSemNovasTentativas;
        const int tentativas = semNovasTentativas ? 1 : kTentativas;
        for (int i = 0; i < tentativas; ++i) {
            QFile arquivo(pLinha.arquivo);
            if (arquivo.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered)
                && arquivo.write(bytes) == bytes.size()) {
                m_arquivoComFalha.clear();
                return;
            }
            if (i + 1 < tentativas)
                std::this_thread::sleep_for(
                    std::chrono::milliseconds(QRandomGenerator::global()->bounded(1, 17)));
        }
        m_arquivoComFalha = pLinha.arquivo;
        m_desdeAFalha.start();
    }

    std::mutex m_trava;
    std::condition_variable m_mudou;
    std::deque<TLinhaPendente> m_fila;
    quint64 m_entregues = 0;
    quint64 m_escritas = 0;
    bool m_parar = false;
    QString m_arquivoComFalha; // writer thread only
    QElapsedTimer m_desdeAFalha;
    std::thread m_thread; // last: starts once the rest exists
};

TEscritor &escritor()
{
    static TEscritor instancia;
    return instancia;
}

} // namespace

QString NomeClasse(const std::type_info &pTipo)
{
    int status = 0;
    std::unique_ptr<char, void (*)(void *)> nome(
        abi::__cxa_demangle(pTipo.name(), nullptr, nullptr, &status), std::free);
    QString texto = QString::fromUtf8(status == 0 && nome ? nome.get() : pTipo.name());
    const qsizetype modelo = texto.indexOf(u'<');
    const qsizetype separador = texto.lastIndexOf(u"::"_s, modelo < 0 ? -1 : modelo);
    return separador < 0 ? texto : texto.mid(separador + 2);
}

TLogArquivoBase::TLogArquivoBase(const QString &pPrefixoLog, bool pNomeComData, TRelogio pRelogio)
    : vPrefixoLog(pPrefixoLog.isEmpty() ? NomeAplicacao() : pPrefixoLog)
    , m_nomeComData(pNomeComData)
    , m_pasta(CaminhoLog())
    , m_relogio(pRelogio ? std::move(pRelogio)
                         : TRelogio([] { return QDateTime::currentDateTime(); }))
{
    escritor(); // created before any log object, so it outlives the shared ones
    vDataLog = m_relogio().date();
    vNomeArquivoLog =
        pNomeComData ? nomePara(vDataLog) : u"%1Log%2.txt"_s.arg(m_pasta, vPrefixoLog);
    QDir().mkpath(m_pasta);
}

TLogArquivoBase::~TLogArquivoBase() = default;

QString TLogArquivoBase::nomePara(const QDate &pDia) const
{
    return u"%1Log%2%3.txt"_s.arg(m_pasta, vPrefixoLog, pDia.toString(u"yyyyMMdd"_s));
}

QString TLogArquivoBase::getNomeLog()
{
    return nomeNoDia(m_relogio().date());
}

QString TLogArquivoBase::nomeNoDia(const QDate &pDia)
{
    QMutexLocker trava(&m_trava);
    // An undated log stays in its one file after midnight.
    if (pDia != vDataLog && m_nomeComData) {
        vDataLog = pDia;
        vNomeArquivoLog = nomePara(pDia);
    }
    return vNomeArquivoLog;
}

void TLogArquivoBase::escreve(TTipoLog pNivel, const QString &pColuna, const QString &pTexto)
{
    if (!linhaAtiva())
        return;
    const QDateTime agora = m_relogio();
    const QString arquivo = nomeNoDia(agora.date());
    TPartesLinha partes = montaLinha(pNivel, agora, pColuna, pTexto);
    escritor().enfileira({arquivo, std::move(partes.antesDoId), std::move(partes.depoisDoId)});
}

void TLogArquivoBase::FinalizaLog()
{
    escreve(TTipoLog::Info, colunaObjeto(u"TLogArquivo"_s), u"**** Log finalizado ****"_s);
    AguardaEscrita();
}

QString TLogArquivoBase::FormataExcecao(const std::exception &E)
{
    const auto *base = dynamic_cast<const EBase *>(&E);
    return u"Exceção %1: %2"_s.arg(NomeClasse(typeid(E)),
                                   base ? base->Message() : QString::fromUtf8(E.what()));
}

QString TLogArquivoBase::CaminhoAplicacao()
{
    return PastaAplicacao::Caminho();
}

QString TLogArquivoBase::CaminhoLog()
{
    return CaminhoAplicacao() + u"log/"_s;
}

QString TLogArquivoBase::NomeAplicacao()
{
    return PastaAplicacao::NomeExecutavel();
}

void TLogArquivoBase::AguardaEscrita()
{
    escritor().aguarda();
}

QString TLogArquivoBase::colunaObjeto(const QString &pNomeClasse)
{
    return pNomeClasse.leftJustified(32, u' ');
}
