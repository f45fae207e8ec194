#include "platform/db/FbComando.h"

#include "platform/CodePage1252.h"
#include "platform/TDateTime.h"
#include "platform/db/FbConexao.h"
#include "platform/db/FbInterno.h"
#include "platform/db/ParametrosNomeados.h"

#include <cmath>
#include <cstring>

#include <ibase.h>

using namespace Qt::StringLiterals;
using namespace FbInterno;

namespace {
constexpr unsigned g_charSetWin1252 = 53;
constexpr unsigned g_charSetOctets = 1;
constexpr int g_maiorVarchar = 32765;
// ISC dates count days from 17/11/1858; times count 1/10000 of a second.
constexpr qint64 g_diaJulianoBase = 2400001;
constexpr unsigned g_fracoesPorMs = 10;

enum class TTipoValor : unsigned char {
    Nulo,
    Texto,
    Inteiro,
    Real,
    DataHora,
    Hora,
    Booleano,
    Memo,
    Blob
};

struct TValor
{
    TTipoValor tipo = TTipoValor::Nulo;
    QByteArray bytes;
    qint64 inteiro = 0;
    int escala = 0;
    double real = 0.0;
    ISC_DATE data = 0;
    ISC_TIME hora = 0;
};

struct TMarca
{
    TTipoValor tipo = TTipoValor::Nulo;
    unsigned deslocamento = 0;
    unsigned deslocamentoNulo = 0;
    unsigned tamanho = 0;
    int escala = 0;
    bool booleano = false;
};

struct TColuna
{
    QString nome;
    unsigned tipo = 0;
    int subTipo = 0;
    int escala = 0;
    unsigned tamanho = 0;
    unsigned charSet = 0;
    unsigned deslocamento = 0;
    unsigned deslocamentoNulo = 0;
    int blob = -1; // index among the blob columns
};

ISC_DATE paraIscData(const QDate &pData)
{
    return ISC_DATE(pData.toJulianDay() - g_diaJulianoBase);
}

ISC_TIME paraIscHora(const QTime &pHora)
{
    return ISC_TIME(pHora.msecsSinceStartOfDay()) * g_fracoesPorMs;
}

QDate deIscData(ISC_DATE pData)
{
    return QDate::fromJulianDay(qint64(pData) + g_diaJulianoBase);
}

QTime deIscHora(ISC_TIME pHora)
{
    return QTime::fromMSecsSinceStartOfDay(int(pHora / g_fracoesPorMs));
}

template <typename T> T le(const unsigned char *pOrigem)
{
    T valor;
    std::memcpy(&valor, pOrigem, sizeof valor);
    return valor;
}

template <typename T> void escreve(unsigned char *pDestino, T pValor)
{
    std::memcpy(pDestino, &pValor, sizeof pValor);
}

qint64 potenciaDe10(int pExpoente)
{
    qint64 p = 1;
    for (int i = 0; i < pExpoente; ++i)
        p *= 10;
    return p;
}

/// Shortest text of a number with the decimal comma, as Delphi's FloatToStr on a Brazilian
/// workstation.
QString textoDeReal(double pValor)
{
    return QString::number(pValor, 'g', 15).replace(u'.', u',');
}

QString textoDeDecimal(qint64 pValor, int pCasas)
{
    if (pCasas <= 0)
        return QString::number(pValor);
    const bool negativo = pValor < 0;
    const quint64 absoluto = negativo ? quint64(0) - quint64(pValor) : quint64(pValor);
    const QString digitos = QString::number(absoluto).rightJustified(pCasas + 1, u'0');
    QString fracao = digitos.right(pCasas);
    while (fracao.endsWith(u'0'))
        fracao.chop(1);
    QString texto = (negativo ? u"-"_s : QString()) + digitos.left(digitos.size() - pCasas);
    if (!fracao.isEmpty())
        texto += u',' + fracao;
    return texto;
}

QString textoDeDataHora(const QDateTime &pValor)
{
    if (pValor.time() == QTime(0, 0))
        return pValor.date().toString(u"dd/MM/yyyy"_s);
    return pValor.toString(u"dd/MM/yyyy HH:mm:ss"_s);
}

EBancoDados erroDeConversao(const QString &pCampo, const QString &pValor, const QString &pTipo)
{
    return EBancoDados(u"O valor \"%1\" do campo %2 não é %3 válido."_s.arg(pValor, pCampo, pTipo),
                       {});
}

class TTransacaoDoComando
{
public:
    explicit TTransacaoDoComando(TFbConexao &pConexao)
        : m_transacao(pConexao.TransacaoExplicita())
    {
        if (!m_transacao) {
            m_transacao = pConexao.NovaTransacao();
            m_propria = true;
        }
    }
    ~TTransacaoDoComando()
    {
        if (m_propria && m_transacao) {
            TStatus status;
            desfaz(m_transacao, status);
        }
    }
    Firebird::ITransaction *get() const { return m_transacao; }
    void Confirma()
    {
        if (!m_propria)
            return;
        TStatus status;
        m_transacao->commit(&status);
        status.Verifica();
        m_transacao = nullptr;
    }

private:
    Firebird::ITransaction *m_transacao;
    bool m_propria = false;
};
} // namespace

struct TFbComando::Impl
{
    TFbConexao &conexao;
    QString sql;
    TSqlPosicional posicional;
    QStringList nomes;              // unique names, in order of first appearance
    std::vector<int> marcaParaNome; // for each '?', its index in nomes
    std::vector<TValor> valores;

    Firebird::IStatement *comando = nullptr;
    quint64 geracao = 0;
    Firebird::IMessageMetadata *entradaOriginal = nullptr;
    Firebird::IMessageMetadata *entrada = nullptr;
    std::vector<TMarca> marcas; // layout of each mark in the input message
    std::vector<unsigned char> bufferEntrada;
    Firebird::IMessageMetadata *saida = nullptr;
    unsigned tamanhoSaida = 0;
    unsigned passoLinha = 0;
    bool temCursor = false;

    std::vector<TColuna> colunas;
    QHash<QString, int> colunaPorNome;
    int quantidadeBlobs = 0;

    bool ativo = false;
    std::vector<unsigned char> linhas;
    std::vector<QByteArray> blobs;
    qsizetype quantidadeLinhas = 0;
    qsizetype linha = 0;
    qint64 afetadas = 0;
    // Asked of the engine only when someone reads it: most writes never do, and the question
    // costs a call into the engine per execution.
    bool afetadasPorLer = false;
    int ultimoParametro = -1; // the parameter found last by name
    TStatus statusExecucao; // kept: one per execution costs an allocation
    QHash<QString, int> indicePorNome;

    explicit Impl(TFbConexao &pConexao)
        : conexao(pConexao)
    {}
    ~Impl() { soltaComando(); }

    void soltaMetadados()
    {
        for (auto **m : {&entradaOriginal, &entrada, &saida}) {
            if (*m)
                (*m)->release();
            *m = nullptr;
        }
        marcas.clear();
    }

    void soltaComando()
    {
        guardaAfetadas();
        soltaMetadados();
        if (!comando)
            return;
        TStatus status;
        comando->free(&status);
        if (status.Falhou())
            comando->release();
        comando = nullptr;
    }

    void leAfetadas()
    {
        if (!afetadasPorLer)
            return;
        afetadasPorLer = false;
        TStatus &status = statusExecucao;
        status.Limpa();
        afetadas = qint64(comando->getAffectedRecords(&status));
        if (status.Falhou())
            afetadas = 0;
        status.Verifica();
    }

    // Before the statement goes (also from the destructor): the count is kept, never raised.
    void guardaAfetadas()
    {
        if (!afetadasPorLer)
            return;
        afetadasPorLer = false;
        TStatus &status = statusExecucao;
        status.Limpa();
        const qint64 n = qint64(comando->getAffectedRecords(&status));
        afetadas = status.Falhou() ? 0 : n;
    }

    void fecha()
    {
        ativo = false;
        linhas.clear();
        blobs.clear();
        quantidadeLinhas = 0;
        linha = 0;
    }

    void prepara(Firebird::ITransaction *pTransacao)
    {
        if (comando && geracao == conexao.Geracao())
            return;
        soltaComando();
        Firebird::IAttachment *anexo = conexao.Anexo();
        TStatus status;
        const QByteArray texto = CodePage1252::Codifica(posicional.Sql);
        comando = anexo->prepare(&status, pTransacao, unsigned(texto.size()), texto.constData(),
                                 unsigned(conexao.Parametros().Dialeto),
                                 Firebird::IStatement::PREPARE_PREFETCH_METADATA);
        if (status.Falhou())
            comando = nullptr;
        status.Verifica();
        geracao = conexao.Geracao();
        temCursor = (comando->getFlags(&status) & Firebird::IStatement::FLAG_HAS_CURSOR) != 0;
        entradaOriginal = comando->getInputMetadata(&status);
        status.Verifica();
        if (entradaOriginal->getCount(&status) != unsigned(marcaParaNome.size())) {
            // Not kept as prepared: the next execution would skip this check and run it.
            soltaComando();
            throw EBancoDados(
                u"O comando SQL tem parâmetros sem nome, que não podem ser informados."_s, {});
        }
        saida = comando->getOutputMetadata(&status);
        status.Verifica();
        descreveSaida(status);
    }

    void descreveSaida(TStatus &pStatus)
    {
        colunas.clear();
        colunaPorNome.clear();
        quantidadeBlobs = 0;
        const unsigned n = saida->getCount(&pStatus);
        for (unsigned i = 0; i < n; ++i) {
            TColuna c;
            c.nome = QString::fromUtf8(saida->getAlias(&pStatus, i)).trimmed();
            if (c.nome.isEmpty())
                c.nome = QString::fromUtf8(saida->getField(&pStatus, i)).trimmed();
            c.tipo = saida->getType(&pStatus, i) & ~1u;
            c.subTipo = saida->getSubType(&pStatus, i);
            c.escala = -saida->getScale(&pStatus, i);
            c.tamanho = saida->getLength(&pStatus, i);
            c.charSet = saida->getCharSet(&pStatus, i);
            c.deslocamento = saida->getOffset(&pStatus, i);
            c.deslocamentoNulo = saida->getNullOffset(&pStatus, i);
            if (c.tipo == SQL_BLOB)
                c.blob = quantidadeBlobs++;
            // First column of a name wins, as in the old datasets.
            if (!colunaPorNome.contains(c.nome.toUpper()))
                colunaPorNome.insert(c.nome.toUpper(), int(colunas.size()));
            colunas.push_back(std::move(c));
        }
        pStatus.Verifica();
        tamanhoSaida = saida->getMessageLength(&pStatus);
        pStatus.Verifica();
        passoLinha = (tamanhoSaida + 7) & ~7u;
    }

    // The message describes each mark by the value bound to it, so that the engine converts
    // (a 64-bit integer travels as 64 bits, an exact decimal with its scale, a text in WIN1252).
    void montaEntrada(TStatus &pStatus, Firebird::ITransaction *pTransacao)
    {
        const size_t n = marcaParaNome.size();
        if (n == 0)
            return;
        bool mesmoFormato = entrada != nullptr;
        // Texts and exact decimals vary in length and scale from one execution to the next.
        for (size_t i = 0; mesmoFormato && i < n; ++i) {
            const TValor &v = valores[size_t(marcaParaNome[i])];
            const TMarca &m = marcas[i];
            mesmoFormato =
                v.tipo == m.tipo
                && !(v.tipo == TTipoValor::Texto && unsigned(v.bytes.size()) > m.tamanho - 2)
                && !(v.tipo == TTipoValor::Inteiro && v.escala != m.escala);
        }
        if (!mesmoFormato)
            constroiEntrada(pStatus);
        std::fill(bufferEntrada.begin(), bufferEntrada.end(), 0);
        for (size_t i = 0; i < n; ++i)
            escreveValor(pStatus, pTransacao, marcas[i], valores[size_t(marcaParaNome[i])]);
    }

    void constroiEntrada(TStatus &pStatus)
    {
        const size_t n = marcaParaNome.size();
        if (entrada)
            entrada->release();
        entrada = nullptr;
        Firebird::IMetadataBuilder *b = entradaOriginal->getBuilder(&pStatus);
        pStatus.Verifica();
        for (size_t i = 0; i < n; ++i) {
            const unsigned p = unsigned(i);
            const TValor &v = valores[size_t(marcaParaNome[i])];
            switch (v.tipo) {
            case TTipoValor::Nulo:
                break;
            case TTipoValor::Texto:
                b->setType(&pStatus, p, SQL_VARYING + 1);
                // Room to spare, so that a slightly longer text does not rebuild the message.
                b->setLength(
                    &pStatus, p,
                    unsigned(std::min(g_maiorVarchar, std::max(32, int(v.bytes.size()) * 2))));
                b->setCharSet(&pStatus, p, g_charSetWin1252);
                break;
            case TTipoValor::Inteiro:
                b->setType(&pStatus, p, SQL_INT64 + 1);
                b->setLength(&pStatus, p, sizeof(ISC_INT64));
                b->setScale(&pStatus, p, -v.escala);
                break;
            case TTipoValor::Real:
                b->setType(&pStatus, p, SQL_DOUBLE + 1);
                b->setLength(&pStatus, p, sizeof(double));
                b->setScale(&pStatus, p, 0);
                break;
            case TTipoValor::DataHora:
                b->setType(&pStatus, p, SQL_TIMESTAMP + 1);
                b->setLength(&pStatus, p, sizeof(ISC_TIMESTAMP));
                b->setScale(&pStatus, p, 0);
                break;
            case TTipoValor::Hora:
                b->setType(&pStatus, p, SQL_TYPE_TIME + 1);
                b->setLength(&pStatus, p, sizeof(ISC_TIME));
                b->setScale(&pStatus, p, 0);
                break;
            case TTipoValor::Booleano:
                // A Boolean for a numeric mark (the usual "flag" column) travels as 1 or 0.
                if ((entradaOriginal->getType(&pStatus, p) & ~1u) == SQL_BOOLEAN) {
                    b->setType(&pStatus, p, SQL_BOOLEAN + 1);
                    b->setLength(&pStatus, p, 1);
                } else {
                    b->setType(&pStatus, p, SQL_INT64 + 1);
                    b->setLength(&pStatus, p, sizeof(ISC_INT64));
                }
                b->setScale(&pStatus, p, 0);
                break;
            case TTipoValor::Memo:
            case TTipoValor::Blob:
                b->setType(&pStatus, p, SQL_BLOB + 1);
                b->setLength(&pStatus, p, sizeof(ISC_QUAD));
                b->setSubType(&pStatus, p, v.tipo == TTipoValor::Memo ? 1 : 0);
                b->setCharSet(&pStatus, p, v.tipo == TTipoValor::Memo ? g_charSetWin1252 : 0);
                b->setScale(&pStatus, p, 0);
                break;
            }
        }
        entrada = b->getMetadata(&pStatus);
        b->release();
        pStatus.Verifica();
        bufferEntrada.assign(entrada->getMessageLength(&pStatus), 0);
        marcas.assign(n, TMarca{});
        for (size_t i = 0; i < n; ++i) {
            const unsigned p = unsigned(i);
            TMarca &m = marcas[i];
            m.tipo = valores[size_t(marcaParaNome[i])].tipo;
            m.deslocamento = entrada->getOffset(&pStatus, p);
            m.deslocamentoNulo = entrada->getNullOffset(&pStatus, p);
            m.tamanho = entrada->getLength(&pStatus, p);
            m.escala = -entrada->getScale(&pStatus, p);
            m.booleano = (entrada->getType(&pStatus, p) & ~1u) == SQL_BOOLEAN;
        }
        pStatus.Verifica();
    }

    void escreveValor(TStatus &pStatus, Firebird::ITransaction *pTransacao, const TMarca &pMarca,
                      const TValor &pValor)
    {
        unsigned char *destino = bufferEntrada.data() + pMarca.deslocamento;
        unsigned char *nulo = bufferEntrada.data() + pMarca.deslocamentoNulo;
        escreve<short>(nulo, pValor.tipo == TTipoValor::Nulo ? -1 : 0);
        switch (pValor.tipo) {
        case TTipoValor::Nulo:
            break;
        case TTipoValor::Texto:
            escreve<unsigned short>(destino, static_cast<unsigned short>(pValor.bytes.size()));
            std::memcpy(destino + 2, pValor.bytes.constData(), size_t(pValor.bytes.size()));
            break;
        case TTipoValor::Inteiro:
            escreve<ISC_INT64>(destino, pValor.inteiro);
            break;
        case TTipoValor::Real:
            escreve<double>(destino, pValor.real);
            break;
        case TTipoValor::DataHora:
            escreve<ISC_DATE>(destino, pValor.data);
            escreve<ISC_TIME>(destino + sizeof(ISC_DATE), pValor.hora);
            break;
        case TTipoValor::Hora:
            escreve<ISC_TIME>(destino, pValor.hora);
            break;
        case TTipoValor::Booleano:
            if (pMarca.booleano)
                *destino = pValor.inteiro ? 1 : 0;
            else
                escreve<ISC_INT64>(destino, pValor.inteiro);
            break;
        case TTipoValor::Memo:
        case TTipoValor::Blob:
            escreve<ISC_QUAD>(destino, criaBlob(pStatus, pTransacao, pValor.bytes));
            break;
        }
    }

    ISC_QUAD criaBlob(TStatus &pStatus, Firebird::ITransaction *pTransacao,
                      const QByteArray &pBytes)
    {
        ISC_QUAD id{};
        Firebird::IBlob *blob = conexao.Anexo()->createBlob(&pStatus, pTransacao, &id, 0, nullptr);
        pStatus.Verifica();
        constexpr qsizetype segmento = 32768;
        for (qsizetype i = 0; i < pBytes.size() && !pStatus.Falhou(); i += segmento) {
            const qsizetype parte = std::min(segmento, pBytes.size() - i);
            blob->putSegment(&pStatus, unsigned(parte), pBytes.constData() + i);
        }
        if (pStatus.Falhou()) {
            TStatus outro;
            blob->cancel(&outro);
            if (outro.Falhou())
                blob->release();
            pStatus.Verifica();
        }
        blob->close(&pStatus);
        if (pStatus.Falhou())
            blob->release();
        pStatus.Verifica();
        return id;
    }

    QByteArray leBlob(TStatus &pStatus, Firebird::ITransaction *pTransacao, ISC_QUAD pId)
    {
        Firebird::IBlob *blob = conexao.Anexo()->openBlob(&pStatus, pTransacao, &pId, 0, nullptr);
        pStatus.Verifica();
        QByteArray bytes;
        char parte[32768];
        for (;;) {
            unsigned lidos = 0;
            const int r = blob->getSegment(&pStatus, sizeof parte, parte, &lidos);
            if (r == Firebird::IStatus::RESULT_OK || r == Firebird::IStatus::RESULT_SEGMENT) {
                bytes.append(parte, lidos);
                continue;
            }
            break;
        }
        if (pStatus.Falhou()) {
            blob->release();
            pStatus.Verifica();
        }
        blob->close(&pStatus);
        if (pStatus.Falhou())
            blob->release();
        pStatus.Verifica();
        return bytes;
    }

    void leBlobsDaLinha(TStatus &pStatus, Firebird::ITransaction *pTransacao,
                        const unsigned char *pLinha)
    {
        for (const TColuna &c : colunas) {
            if (c.blob < 0)
                continue;
            if (le<short>(pLinha + c.deslocamentoNulo) != 0)
                blobs.emplace_back();
            else
                blobs.push_back(leBlob(pStatus, pTransacao, le<ISC_QUAD>(pLinha + c.deslocamento)));
        }
    }

    void executa()
    {
        fecha();
        afetadas = 0;
        afetadasPorLer = false;
        TTransacaoDoComando transacao(conexao);
        prepara(transacao.get());
        TStatus &status = statusExecucao;
        status.Limpa();
        montaEntrada(status, transacao.get());
        const void *bufEntrada = bufferEntrada.empty() ? nullptr : bufferEntrada.data();
        if (temCursor) {
            Firebird::IResultSet *cursor = comando->openCursor(
                &status, transacao.get(), entrada, const_cast<void *>(bufEntrada), saida, 0);
            status.Verifica();
            leCursor(status, transacao.get(), cursor);
            ativo = true;
        } else {
            std::vector<unsigned char> linha(colunas.empty() ? 0 : passoLinha);
            comando->execute(&status, transacao.get(), entrada, const_cast<void *>(bufEntrada),
                             saida, colunas.empty() ? nullptr : linha.data());
            status.Verifica();
            afetadasPorLer = true;
            if (!colunas.empty()) {
                linhas = std::move(linha);
                linhas.resize(passoLinha);
                leBlobsDaLinha(status, transacao.get(), linhas.data());
                quantidadeLinhas = 1;
                ativo = true;
            }
        }
        transacao.Confirma();
    }

    void leCursor(TStatus &pStatus, Firebird::ITransaction *pTransacao,
                  Firebird::IResultSet *pCursor)
    {
        try {
            for (;;) {
                const size_t inicio = linhas.size();
                linhas.resize(inicio + passoLinha);
                const int r = pCursor->fetchNext(&pStatus, linhas.data() + inicio);
                if (r != Firebird::IStatus::RESULT_OK) {
                    linhas.resize(inicio);
                    break;
                }
                ++quantidadeLinhas;
                if (quantidadeBlobs > 0)
                    leBlobsDaLinha(pStatus, pTransacao, linhas.data() + inicio);
            }
        } catch (...) {
            // A blob that cannot be read: the cursor goes with the half-read result.
            pCursor->release();
            fecha();
            throw;
        }
        if (pStatus.Falhou()) {
            pCursor->release();
            fecha();
            pStatus.Verifica();
        }
        pCursor->close(&pStatus);
        if (pStatus.Falhou())
            pCursor->release();
        pStatus.Verifica();
    }

    const unsigned char *dadosDaLinha() const
    {
        if (!ativo || linha >= quantidadeLinhas)
            throw EBancoDados(u"Não há registro atual no resultado da consulta."_s, {});
        return linhas.data() + size_t(linha) * passoLinha;
    }
};

// --- TFbParametro ------------------------------------------------------------------------------

TFbParametro::TFbParametro(TFbComando &pComando, int pIndice)
    : m_comando(&pComando)
    , m_indice(pIndice)
{}

QString TFbParametro::Nome() const
{
    return m_comando->d->nomes.at(m_indice);
}

#define TK_VALOR m_comando->d->valores.at(size_t(m_indice))

void TFbParametro::AsString(const QString &pValor)
{
    QByteArray bytes = CodePage1252::Codifica(pValor);
    TValor &v = TK_VALOR;
    v = TValor{};
    v.tipo = bytes.size() > g_maiorVarchar ? TTipoValor::Memo : TTipoValor::Texto;
    v.bytes = std::move(bytes);
}

void TFbParametro::AsInteger(int pValor)
{
    AsDecimal(pValor, 0);
}

void TFbParametro::AsLargeInt(qint64 pValor)
{
    AsDecimal(pValor, 0);
}

void TFbParametro::AsDecimal(qint64 pValor, int pCasas)
{
    TValor &v = TK_VALOR;
    v = TValor{};
    v.tipo = TTipoValor::Inteiro;
    v.inteiro = pValor;
    v.escala = pCasas;
}

void TFbParametro::AsFloat(double pValor)
{
    TValor &v = TK_VALOR;
    v = TValor{};
    v.tipo = TTipoValor::Real;
    v.real = pValor;
}

void TFbParametro::AsDate(const QDate &pValor)
{
    AsDateTime(pValor.isValid() ? QDateTime(pValor, QTime(0, 0)) : QDateTime());
}

void TFbParametro::AsDateTime(const QDateTime &pValor)
{
    TValor &v = TK_VALOR;
    v = TValor{};
    if (!pValor.isValid())
        return;
    v.tipo = TTipoValor::DataHora;
    v.data = paraIscData(pValor.date());
    v.hora = paraIscHora(pValor.time());
}

void TFbParametro::AsTime(const QTime &pValor)
{
    TValor &v = TK_VALOR;
    v = TValor{};
    if (!pValor.isValid())
        return;
    v.tipo = TTipoValor::Hora;
    v.hora = paraIscHora(pValor);
}

void TFbParametro::AsBoolean(bool pValor)
{
    TValor &v = TK_VALOR;
    v = TValor{};
    v.tipo = TTipoValor::Booleano;
    v.inteiro = pValor ? 1 : 0;
}

void TFbParametro::AsMemo(const QString &pValor)
{
    QByteArray bytes = CodePage1252::Codifica(pValor);
    TValor &v = TK_VALOR;
    v = TValor{};
    v.tipo = TTipoValor::Memo;
    v.bytes = std::move(bytes);
}

void TFbParametro::AsBlob(const QByteArray &pValor)
{
    TValor &v = TK_VALOR;
    v = TValor{};
    v.tipo = TTipoValor::Blob;
    v.bytes = pValor;
}

void TFbParametro::Clear()
{
    TK_VALOR = TValor{};
}

bool TFbParametro::IsNull() const
{
    return TK_VALOR.tipo == TTipoValor::Nulo;
}

QVariant TFbParametro::AsVariant() const
{
    const TValor &v = TK_VALOR;
    switch (v.tipo) {
    case TTipoValor::Nulo:
        return QVariant();
    case TTipoValor::Texto:
    case TTipoValor::Memo:
        return CodePage1252::Decodifica(v.bytes);
    case TTipoValor::Inteiro:
        if (v.escala == 0)
            return QVariant::fromValue(v.inteiro);
        return double(v.inteiro) / std::pow(10.0, v.escala);
    case TTipoValor::Real:
        return v.real;
    case TTipoValor::DataHora:
        return QDateTime(deIscData(v.data), deIscHora(v.hora));
    case TTipoValor::Hora:
        return deIscHora(v.hora);
    case TTipoValor::Booleano:
        return v.inteiro != 0;
    case TTipoValor::Blob:
        return v.bytes;
    }
    return QVariant();
}

#undef TK_VALOR

void TFbParametro::Value(const QVariant &pValor)
{
    if (!pValor.isValid() || pValor.isNull()) {
        Clear();
        return;
    }
    switch (pValor.typeId()) {
    case QMetaType::Bool:
        AsInteger(pValor.toBool() ? 1 : 0);
        break;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::ULong:
        AsLargeInt(pValor.toLongLong());
        break;
    case QMetaType::Double:
    case QMetaType::Float:
        AsFloat(pValor.toDouble());
        break;
    case QMetaType::QDate:
        AsDate(pValor.toDate());
        break;
    case QMetaType::QDateTime:
        AsDateTime(pValor.toDateTime());
        break;
    case QMetaType::QTime:
        AsTime(pValor.toTime());
        break;
    case QMetaType::QByteArray:
        AsBlob(pValor.toByteArray());
        break;
    default:
        AsString(pValor.toString());
        break;
    }
}

// --- TFbCampo ----------------------------------------------------------------------------------

TFbCampo::TFbCampo(const TFbComando &pComando, int pIndice)
    : m_comando(&pComando)
    , m_indice(pIndice)
{}

namespace {
const TColuna &coluna(const TFbComando::Impl &pImpl, int pIndice)
{
    return pImpl.colunas.at(size_t(pIndice));
}
} // namespace

QString TFbCampo::FieldName() const
{
    return coluna(*m_comando->d, m_indice).nome;
}

TFbTipoCampo TFbCampo::Tipo() const
{
    const TColuna &c = coluna(*m_comando->d, m_indice);
    switch (c.tipo) {
    case SQL_TEXT:
    case SQL_VARYING:
        return TFbTipoCampo::Texto;
    case SQL_SHORT:
    case SQL_LONG:
    case SQL_INT64:
        return c.escala > 0 ? TFbTipoCampo::Decimal : TFbTipoCampo::Inteiro;
    case SQL_FLOAT:
    case SQL_DOUBLE:
    case SQL_D_FLOAT:
        return TFbTipoCampo::Real;
    case SQL_TIMESTAMP:
        return TFbTipoCampo::DataHora;
    case SQL_TYPE_DATE:
        return TFbTipoCampo::Data;
    case SQL_TYPE_TIME:
        return TFbTipoCampo::Hora;
    case SQL_BOOLEAN:
        return TFbTipoCampo::Booleano;
    case SQL_BLOB:
        return c.subTipo == 1 ? TFbTipoCampo::Memo : TFbTipoCampo::Blob;
    default:
        return TFbTipoCampo::Outro;
    }
}

int TFbCampo::Escala() const
{
    return std::max(0, coluna(*m_comando->d, m_indice).escala);
}

int TFbCampo::Tamanho() const
{
    const TColuna &c = coluna(*m_comando->d, m_indice);
    return (c.tipo == SQL_TEXT || c.tipo == SQL_VARYING) ? int(c.tamanho) : 0;
}

bool TFbCampo::IsNull() const
{
    const TColuna &c = coluna(*m_comando->d, m_indice);
    return le<short>(m_comando->d->dadosDaLinha() + c.deslocamentoNulo) != 0;
}

namespace {
struct TLeitura
{
    const TColuna &c;
    const unsigned char *p;
};

TLeitura leitura(const TFbComando::Impl &pImpl, int pIndice)
{
    const TColuna &c = coluna(pImpl, pIndice);
    return {c, pImpl.dadosDaLinha() + c.deslocamento};
}

qint64 inteiroBruto(const TLeitura &pL)
{
    switch (pL.c.tipo) {
    case SQL_SHORT:
        return le<short>(pL.p);
    case SQL_LONG:
        return le<ISC_LONG>(pL.p);
    default:
        return le<ISC_INT64>(pL.p);
    }
}

QString decodificaFbComando(const unsigned char *pBytes, qsizetype pTamanho)
{
    return CodePage1252::Decodifica(
        QByteArray::fromRawData(reinterpret_cast<const char *>(pBytes), pTamanho));
}

QByteArray bytesDeTexto(const TLeitura &pL)
{
    if (pL.c.tipo == SQL_VARYING)
        return QByteArray(reinterpret_cast<const char *>(pL.p + 2), le<unsigned short>(pL.p));
    return QByteArray(reinterpret_cast<const char *>(pL.p), pL.c.tamanho);
}
} // namespace

QString TFbCampo::AsString() const
{
    const TFbComando::Impl &d = *m_comando->d;
    if (IsNull())
        return QString();
    const TLeitura l = leitura(d, m_indice);
    switch (l.c.tipo) {
    case SQL_TEXT:
        return decodificaFbComando(l.p, l.c.tamanho);
    case SQL_VARYING:
        return decodificaFbComando(l.p + 2, le<unsigned short>(l.p));
    case SQL_SHORT:
    case SQL_LONG:
    case SQL_INT64:
        return textoDeDecimal(inteiroBruto(l), l.c.escala);
    case SQL_FLOAT:
    case SQL_DOUBLE:
    case SQL_D_FLOAT:
        return textoDeReal(AsFloat());
    case SQL_TIMESTAMP:
    case SQL_TYPE_DATE:
        return textoDeDataHora(AsDateTime());
    case SQL_TYPE_TIME:
        return AsTime().toString(u"HH:mm:ss"_s);
    case SQL_BOOLEAN:
        return *l.p ? u"True"_s : u"False"_s;
    case SQL_BLOB:
        return CodePage1252::Decodifica(AsBytes());
    default:
        return QString();
    }
}

qint64 TFbCampo::AsLargeInt() const
{
    const TFbComando::Impl &d = *m_comando->d;
    if (IsNull())
        return 0;
    const TLeitura l = leitura(d, m_indice);
    switch (l.c.tipo) {
    case SQL_SHORT:
    case SQL_LONG:
    case SQL_INT64:
        return inteiroBruto(l);
    case SQL_FLOAT:
    case SQL_DOUBLE:
    case SQL_D_FLOAT:
        return std::llround(AsFloat());
    case SQL_BOOLEAN:
        return *l.p ? 1 : 0;
    case SQL_TEXT:
    case SQL_VARYING: {
        const QString texto = AsString().trimmed();
        bool ok = false;
        const qint64 valor = texto.toLongLong(&ok);
        if (!ok)
            throw erroDeConversao(l.c.nome, texto, u"um número inteiro"_s);
        return valor;
    }
    default:
        throw erroDeConversao(l.c.nome, AsString(), u"um número inteiro"_s);
    }
}

int TFbCampo::AsInteger() const
{
    const TFbComando::Impl &d = *m_comando->d;
    if (IsNull())
        return 0;
    const TLeitura l = leitura(d, m_indice);
    if ((l.c.tipo == SQL_SHORT || l.c.tipo == SQL_LONG || l.c.tipo == SQL_INT64) && l.c.escala > 0)
        return int(std::llround(AsFloat()));
    return int(AsLargeInt());
}

double TFbCampo::AsFloat() const
{
    const TFbComando::Impl &d = *m_comando->d;
    if (IsNull())
        return 0.0;
    const TLeitura l = leitura(d, m_indice);
    switch (l.c.tipo) {
    case SQL_SHORT:
    case SQL_LONG:
    case SQL_INT64:
        return l.c.escala > 0 ? double(inteiroBruto(l)) / double(potenciaDe10(l.c.escala))
                              : double(inteiroBruto(l));
    case SQL_FLOAT:
        return le<float>(l.p);
    case SQL_DOUBLE:
    case SQL_D_FLOAT:
        return le<double>(l.p);
    case SQL_TIMESTAMP:
    case SQL_TYPE_DATE:
        return DataHora::DeDataHora(AsDateTime());
    case SQL_BOOLEAN:
        return *l.p ? 1.0 : 0.0;
    default: {
        const QString texto = AsString().trimmed();
        bool ok = false;
        const double valor = QString(texto).replace(u',', u'.').toDouble(&ok);
        if (!ok)
            throw erroDeConversao(l.c.nome, texto, u"um número"_s);
        return valor;
    }
    }
}

QDateTime TFbCampo::AsDateTime() const
{
    const TFbComando::Impl &d = *m_comando->d;
    if (IsNull())
        return QDateTime();
    const TLeitura l = leitura(d, m_indice);
    switch (l.c.tipo) {
    case SQL_TIMESTAMP:
        return QDateTime(deIscData(le<ISC_DATE>(l.p)),
                         deIscHora(le<ISC_TIME>(l.p + sizeof(ISC_DATE))));
    case SQL_TYPE_DATE:
        return QDateTime(deIscData(le<ISC_DATE>(l.p)), QTime(0, 0));
    case SQL_TYPE_TIME:
        return QDateTime(QDate(1899, 12, 30), deIscHora(le<ISC_TIME>(l.p)));
    case SQL_TEXT:
    case SQL_VARYING: {
        const QString texto = AsString().trimmed();
        for (const QString &formato :
             {u"dd/MM/yyyy HH:mm:ss"_s, u"dd/MM/yyyy"_s, u"dd.MM.yyyy HH:mm:ss"_s, u"dd.MM.yyyy"_s,
              u"yyyy-MM-dd HH:mm:ss"_s, u"yyyy-MM-dd"_s}) {
            const QDateTime dh = QDateTime::fromString(texto, formato);
            if (dh.isValid())
                return dh;
        }
        throw erroDeConversao(l.c.nome, texto, u"uma data"_s);
    }
    default:
        throw erroDeConversao(l.c.nome, AsString(), u"uma data"_s);
    }
}

QDate TFbCampo::AsDate() const
{
    // A stored date is read as it is: a local date-time made on the way costs a time-zone
    // look-up per value.
    if (!IsNull()) {
        const TLeitura l = leitura(*m_comando->d, m_indice);
        if (l.c.tipo == SQL_TIMESTAMP || l.c.tipo == SQL_TYPE_DATE)
            return deIscData(le<ISC_DATE>(l.p));
    }
    return AsDateTime().date();
}

QTime TFbCampo::AsTime() const
{
    return AsDateTime().time();
}

bool TFbCampo::AsBoolean() const
{
    const TFbComando::Impl &d = *m_comando->d;
    if (IsNull())
        return false;
    const TLeitura l = leitura(d, m_indice);
    if (l.c.tipo == SQL_BOOLEAN)
        return *l.p != 0;
    if (l.c.tipo == SQL_TEXT || l.c.tipo == SQL_VARYING) {
        const QString texto = AsString().trimmed().toUpper();
        return texto == u"S"_s || texto == u"T"_s || texto == u"TRUE"_s || texto == u"1"_s;
    }
    return AsLargeInt() != 0;
}

QByteArray TFbCampo::AsBytes() const
{
    const TFbComando::Impl &d = *m_comando->d;
    if (IsNull())
        return QByteArray();
    const TLeitura l = leitura(d, m_indice);
    if (l.c.blob >= 0)
        return d.blobs.at(size_t(d.linha) * size_t(d.quantidadeBlobs) + size_t(l.c.blob));
    if (l.c.tipo == SQL_TEXT || l.c.tipo == SQL_VARYING)
        return bytesDeTexto(l);
    return CodePage1252::Codifica(AsString());
}

QVariant TFbCampo::AsVariant() const
{
    if (IsNull())
        return QVariant();
    switch (Tipo()) {
    case TFbTipoCampo::Texto:
    case TFbTipoCampo::Memo:
        return AsString();
    case TFbTipoCampo::Inteiro:
        return AsLargeInt();
    case TFbTipoCampo::Decimal:
    case TFbTipoCampo::Real:
        return AsFloat();
    case TFbTipoCampo::DataHora:
        return AsDateTime();
    case TFbTipoCampo::Data:
        return AsDate();
    case TFbTipoCampo::Hora:
        return AsTime();
    case TFbTipoCampo::Booleano:
        return AsBoolean();
    case TFbTipoCampo::Blob:
        return AsBytes();
    case TFbTipoCampo::Outro:
        break;
    }
    return QVariant();
}

// --- TFbComando --------------------------------------------------------------------------------

TFbComando::TFbComando(TFbConexao &pConexao)
    : d(std::make_unique<Impl>(pConexao))
{}

TFbComando::~TFbComando() = default;

TFbConexao &TFbComando::Conexao() const
{
    return d->conexao;
}

void TFbComando::DefineSql(const QString &pSql)
{
    d->fecha();
    d->soltaComando();
    d->sql = pSql;
    d->posicional = traduzParametrosNomeados(pSql);
    d->nomes.clear();
    d->marcaParaNome.clear();
    d->indicePorNome.clear();
    d->ultimoParametro = -1;
    for (const QString &nome : std::as_const(d->posicional.Nomes)) {
        auto i = d->indicePorNome.constFind(nome);
        if (i == d->indicePorNome.cend()) {
            i = d->indicePorNome.insert(nome, int(d->nomes.size()));
            d->nomes.append(nome);
        }
        d->marcaParaNome.push_back(*i);
    }
    d->valores.assign(size_t(d->nomes.size()), TValor{});
}

const QString &TFbComando::Sql() const
{
    return d->sql;
}

int TFbComando::QuantidadeParametros() const
{
    return int(d->nomes.size());
}

QString TFbComando::NomeParametro(int pIndice) const
{
    return d->nomes.at(pIndice);
}

std::optional<int> TFbComando::IndiceParametro(const QString &pNome) const
{
    // Values are mostly bound in the order of the marks, row after row: the name after the one
    // found last is compared before the name is hashed.
    const int quantidade = int(d->nomes.size());
    if (quantidade > 0) {
        const int seguinte = d->ultimoParametro + 1 < quantidade ? d->ultimoParametro + 1 : 0;
        if (d->nomes.at(seguinte) == pNome)
            return d->ultimoParametro = seguinte;
    }
    auto i = d->indicePorNome.constFind(pNome);
    if (i == d->indicePorNome.cend())
        i = d->indicePorNome.constFind(pNome.toUpper());
    if (i == d->indicePorNome.cend())
        return std::nullopt;
    return d->ultimoParametro = *i;
}

TFbParametro TFbComando::Parametro(const QString &pNome)
{
    const std::optional<int> i = IndiceParametro(pNome);
    if (!i)
        throw EBancoDados(u"O parâmetro \"%1\" não existe no comando SQL."_s.arg(pNome), {});
    return TFbParametro(*this, *i);
}

void TFbComando::Prepara()
{
    TTransacaoDoComando transacao(d->conexao);
    d->prepara(transacao.get());
    transacao.Confirma();
}

void TFbComando::Executa()
{
    d->executa();
}

void TFbComando::Fecha()
{
    d->fecha();
}

bool TFbComando::Ativo() const
{
    return d->ativo;
}

qint64 TFbComando::LinhasAfetadas() const
{
    d->leAfetadas();
    return d->afetadas;
}

qsizetype TFbComando::QuantidadeLinhas() const
{
    return d->quantidadeLinhas;
}

bool TFbComando::Eof() const
{
    return !d->ativo || d->linha >= d->quantidadeLinhas;
}

bool TFbComando::Vazio() const
{
    return d->quantidadeLinhas == 0;
}

void TFbComando::Primeiro()
{
    d->linha = 0;
}

void TFbComando::Proximo()
{
    if (d->linha < d->quantidadeLinhas)
        ++d->linha;
}

void TFbComando::Ultimo()
{
    d->linha = std::max<qsizetype>(0, d->quantidadeLinhas - 1);
}

qsizetype TFbComando::Linha() const
{
    return d->linha;
}

void TFbComando::IrParaLinha(qsizetype pLinha)
{
    d->linha = std::clamp<qsizetype>(pLinha, 0, d->quantidadeLinhas);
}

int TFbComando::QuantidadeCampos() const
{
    return int(d->colunas.size());
}

std::optional<TFbCampo> TFbComando::ProcuraCampo(const QString &pNome) const
{
    auto i = d->colunaPorNome.constFind(pNome);
    if (i == d->colunaPorNome.cend())
        i = d->colunaPorNome.constFind(pNome.trimmed().toUpper());
    if (i == d->colunaPorNome.cend())
        return std::nullopt;
    return TFbCampo(*this, *i);
}

TFbCampo TFbComando::Campo(const QString &pNome) const
{
    std::optional<TFbCampo> campo = ProcuraCampo(pNome);
    if (!campo)
        throw EBancoDados(u"O campo \"%1\" não existe no resultado da consulta."_s.arg(pNome), {});
    return *campo;
}
