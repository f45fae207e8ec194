#pragma once
// What the two daily-log units share: the file name of the day, the object column, and one
// writer thread per process that appends the lines in the order of the calls, so a caller never
// waits for the disk and lines never interleave.
#include "core/util/Util.Enum.h"

#include <QDate>
#include <QDateTime>
#include <QMutex>
#include <QString>

#include <cstddef>
#include <exception>
#include <functional>
#include <typeinfo>

/// Class name of a type without namespaces, as the log and messages show it ("TConexao").
QString NomeClasse(const std::type_info &pTipo);

class TLogArquivoBase
{
public:
    using TRelogio = std::function<QDateTime()>;
    using TTipoLog = Util::Enum::TTipoLog;

    TLogArquivoBase(const TLogArquivoBase &) = delete;
    TLogArquivoBase &operator=(const TLogArquivoBase &) = delete;
    virtual ~TLogArquivoBase();

    // pObj: the object the line is about (its class name goes into the line), or nullptr.
    template <class T> void Debug(const T *pObj, const QString &pTexto)
    {
        escreve(TTipoLog::Debug, coluna(pObj), pTexto);
    }
    template <class T> void Info(const T *pObj, const QString &pTexto)
    {
        escreve(TTipoLog::Info, coluna(pObj), pTexto);
    }
    template <class T> void Alerta(const T *pObj, const QString &pTexto)
    {
        escreve(TTipoLog::Alerta, coluna(pObj), pTexto);
    }
    template <class T> void Erro(const T *pObj, const QString &pTexto)
    {
        escreve(TTipoLog::Erro, coluna(pObj), pTexto);
    }
    template <class T> void AlertaExcecao(const T *pObj, const std::exception &E)
    {
        escreve(TTipoLog::Alerta, coluna(pObj), FormataExcecao(E));
    }
    template <class T> void ErroExcecao(const T *pObj, const std::exception &E)
    {
        escreve(TTipoLog::Erro, coluna(pObj), FormataExcecao(E));
    }
    void Debug(std::nullptr_t, const QString &pTexto)
    {
        escreve(TTipoLog::Debug, semObjeto(), pTexto);
    }
    void Info(std::nullptr_t, const QString &pTexto)
    {
        escreve(TTipoLog::Info, semObjeto(), pTexto);
    }
    void Alerta(std::nullptr_t, const QString &pTexto)
    {
        escreve(TTipoLog::Alerta, semObjeto(), pTexto);
    }
    void Erro(std::nullptr_t, const QString &pTexto)
    {
        escreve(TTipoLog::Erro, semObjeto(), pTexto);
    }
    void AlertaExcecao(std::nullptr_t, const std::exception &E)
    {
        escreve(TTipoLog::Alerta, semObjeto(), FormataExcecao(E));
    }
    void ErroExcecao(std::nullptr_t, const std::exception &E)
    {
        escreve(TTipoLog::Erro, semObjeto(), FormataExcecao(E));
    }

    /// The current file path, rebuilt when the clock has reached another day.
    QString NomeLog() { return getNomeLog(); }
    QString getNomeLog();

    /// "Exceção <class>: <message>".
    static QString FormataExcecao(const std::exception &E);
    /// The executable's folder, with a trailing '/'.
    static QString CaminhoAplicacao();
    /// The log folder: the executable's folder and "log/".
    static QString CaminhoLog();
    /// The executable's name without its extension.
    static QString NomeAplicacao();
    /// Waits until every line handed over so far has been written (or given up).
    static void AguardaEscrita();

    /// Column text for an object: its class name padded to 32, or "*" for none.
    template <class T> static QString coluna(const T *pObj)
    {
        return pObj ? colunaObjeto(NomeClasse(typeid(*pObj))) : semObjeto();
    }
    static QString colunaObjeto(const QString &pNomeClasse);
    static QString semObjeto() { return QStringLiteral("*"); }

protected:
    /// pRelogio: the clock (tests change the day); empty for the system clock.
    TLogArquivoBase(const QString &pPrefixoLog, bool pNomeComData, TRelogio pRelogio);

    /// The line without its end, split where the writing thread's identifier goes.
    struct TPartesLinha
    {
        QString antesDoId;
        QString depoisDoId;
    };
    QDateTime Agora() const { return m_relogio(); }
    virtual bool linhaAtiva() const { return true; }
    virtual TPartesLinha montaLinha(TTipoLog pNivel, const QDateTime &pAgora,
                                    const QString &pColuna, const QString &pTexto) const = 0;
    /// Writes "**** Log finalizado ****" with the log itself as the object, then waits for the
    /// writer; the derived destructor calls it while montaLinha still exists.
    void FinalizaLog();

    QString vNomeArquivoLog;
    QDate vDataLog;
    QString vPrefixoLog;

private:
    void escreve(TTipoLog pNivel, const QString &pColuna, const QString &pTexto);
    QString nomePara(const QDate &pDia) const;
    QString nomeNoDia(const QDate &pDia);

    QMutex m_trava; // vDataLog and vNomeArquivoLog are shared with the calling threads
    bool m_nomeComData;
    QString m_pasta;
    TRelogio m_relogio;
};
