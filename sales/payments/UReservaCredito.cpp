#include "sales/payments/UReservaCredito.h"

#include "core/data/ErroDao.h"
#include "core/data/Util.Conexao.h"
#include "platform/EBase.h"
#include "sales/payments/UDavpv_creditoDaoImpl.h"

using namespace Qt::StringLiterals;

TReservaCredito::TReservaCredito(TFbConexao &pConexao)
    : m_conexao(pConexao)
    , m_creditos(pConexao)
{}

std::optional<TColCreditos> TReservaCredito::abertos(const QString &pCodEmpresa,
                                                     const QString &pCliente) const
{
    QString texto = u"CODCLIENTE = :CODCLIENTE AND TIPOREGISTRO = 'C' AND "
                    "COALESCE(VALORMOVIMENTO, 0) - COALESCE(VALORAPROVEITADO, 0) > 0"_s;
    const bool todas = m_creditos.CreditoEmTodasFiliais();
    if (!todas)
        texto += u" AND CODEMPRESA = :CODEMPRESA"_s;
    TCondicao condicao(texto);
    condicao.Valor(u"CODCLIENTE"_s, pCliente);
    if (!todas)
        condicao.Valor(u"CODEMPRESA"_s, pCodEmpresa);
    return m_creditos.FRetornaColecao(condicao);
}

std::optional<TColCreditos> TReservaCredito::GetCreditos(const QString &pCodEmpresa,
                                                         const QString &pCodCliente) const
{
    try {
        std::optional<TColCreditos> entradas = abertos(pCodEmpresa, pCodCliente);
        if (!entradas)
            return entradas;
        for (TCreditos &entrada : *entradas) {
            std::optional<TColCreditos> movimentos = m_creditos.FRetornaColecao(
                TCondicao(u"CODEMPRESA = :CODEMPRESA AND TIPODOCUMENTO = :TIPODOCUMENTO AND "
                          "DOCUMENTO = :DOCUMENTO AND CODCLIENTE = :CODCLIENTE AND "
                          "TIPOREGISTRO = 'M'"_s)
                    .Valor(u"CODEMPRESA"_s, entrada.getCodEmpresa())
                    .Valor(u"TIPODOCUMENTO"_s, entrada.Tipodocumento)
                    .Valor(u"DOCUMENTO"_s, entrada.Documento)
                    .Valor(u"CODCLIENTE"_s, entrada.Codcliente));
            entrada.Movimentacoes =
                movimentos ? std::make_shared<TColCreditos>(std::move(*movimentos)) : nullptr;
        }
        return entradas;
    } catch (const std::exception &e) {
        throw EBase(u"Erro ao obter créditos.\r"_s + mensagemDe(e));
    }
}

std::optional<TColCreditos> TReservaCredito::GetCreditos(const QString &pCodEmpresa,
                                                         const QString &pCliente,
                                                         const QString &pTipoDoctoBaixa,
                                                         const QString &pDoctoBaixa) const
{
    try {
        std::optional<TColCreditos> entradas = abertos(pCodEmpresa, pCliente);
        if (!entradas)
            return entradas;
        const TDavpv_creditoDaoImpl reservas(m_conexao);
        for (TCreditos &entrada : *entradas)
            entrada.ValorUtilizado = reservas.RetornaValorUtilizado(
                TCondicao(u"CODEMPRESA = :CODEMPRESA AND TIPODOCUMENTO = :TIPODOCUMENTO AND "
                          "DOCUMENTO = :DOCUMENTO AND TIPOREGISTRO = 'M' AND "
                          "TIPODOCUMENTOBAIXA = :TIPODOCUMENTOBAIXA AND "
                          "DOCUMENTOBAIXA = :DOCUMENTOBAIXA"_s)
                    .Valor(u"CODEMPRESA"_s, entrada.getCodEmpresa())
                    .Valor(u"TIPODOCUMENTO"_s, entrada.Tipodocumento)
                    .Valor(u"DOCUMENTO"_s, entrada.Documento.trimmed())
                    .Valor(u"TIPODOCUMENTOBAIXA"_s, pTipoDoctoBaixa)
                    .Valor(u"DOCUMENTOBAIXA"_s, pDoctoBaixa));
        return entradas;
    } catch (const std::exception &e) {
        throw EBase(u"Erro ao buscar créditos.\r"_s + mensagemDe(e));
    }
}

std::optional<TColCreditos>
TReservaCredito::GetCreditos(const QString &pCodEmpresa, const QString &pCliente,
                             const TColDavpv_credito &pColDavPv_Credito) const
{
    try {
        std::optional<TColCreditos> entradas = abertos(pCodEmpresa, pCliente);
        if (!entradas)
            return entradas;
        for (TCreditos &entrada : *entradas)
            for (const TDavpv_credito &reserva : pColDavPv_Credito)
                if (reserva.CodEmpresaOrigem.trimmed() == entrada.CodEmpresaOrigem.trimmed()
                    && reserva.Documento.trimmed() == entrada.Documento.trimmed()
                    && reserva.Tipodocumento.trimmed() == entrada.Tipodocumento.trimmed())
                    entrada.ValorUtilizado = reserva.Valorreservado;
        return entradas;
    } catch (const std::exception &e) {
        throw EBase(u"Erro ao buscar créditos.\r"_s + mensagemDe(e));
    }
}

std::optional<TCreditos> TReservaCredito::GetCreditoReservado(const QString &pCodEmpresa,
                                                              const QString &pCliente,
                                                              const QString &pTipoDoctoBaixa,
                                                              const QString &pDoctoBaixa) const
{
    try {
        const std::optional<TCreditos> reserva = m_creditos.fRetorna(
            TCondicao(u"CODEMPRESA = :CODEMPRESA AND CODCLIENTE = :CODCLIENTE AND "
                      "TIPODOCUMENTOBAIXA = :TIPODOCUMENTOBAIXA AND "
                      "DOCUMENTOBAIXA = :DOCUMENTOBAIXA AND TIPOREGISTRO = 'M' AND "
                      "VALORRESERVADO > 0"_s)
                .Valor(u"CODEMPRESA"_s, pCodEmpresa)
                .Valor(u"CODCLIENTE"_s, pCliente)
                .Valor(u"TIPODOCUMENTOBAIXA"_s, pTipoDoctoBaixa)
                .Valor(u"DOCUMENTOBAIXA"_s, pDoctoBaixa));
        if (!reserva)
            return std::nullopt;
        std::optional<TCreditos> entrada = m_creditos.fRetorna(
            TCondicao(u"CODEMPRESA = :CODEMPRESA AND TIPODOCUMENTO = :TIPODOCUMENTO AND "
                      "DOCUMENTO = :DOCUMENTO AND CODCLIENTE = :CODCLIENTE AND "
                      "TIPOREGISTRO = 'C'"_s)
                .Valor(u"CODEMPRESA"_s, reserva->getCodEmpresa())
                .Valor(u"TIPODOCUMENTO"_s, reserva->Tipodocumento)
                .Valor(u"DOCUMENTO"_s, reserva->Documento)
                .Valor(u"CODCLIENTE"_s, reserva->Codcliente));
        if (!entrada)
            return std::nullopt;
        entrada->Movimentacoes = std::make_shared<TColCreditos>(TColCreditos{*reserva});
        return entrada;
    } catch (const std::exception &e) {
        throw EBase(u"Erro ao obter crédito reservado.\r"_s + mensagemDe(e));
    }
}

void TReservaCredito::ReservarCredito(TCreditos &pRegistroOriginario,
                                      const TCreditos &pReserva) const
{
    TEscopoTransacao transacao(m_conexao);
    const std::optional<TCreditos> existente = m_creditos.FRetorna(pReserva);
    const double anterior = existente ? existente->Valorreservado : 0.0;
    TCreditos entrada = pRegistroOriginario;
    entrada.Valorreservado += pReserva.Valorreservado - anterior;
    m_creditos.FUpdate(entrada);
    if (existente)
        m_creditos.FUpdate(pReserva);
    else
        m_creditos.FInsere(pReserva);
    transacao.Confirma();
    pRegistroOriginario.Valorreservado = entrada.Valorreservado;
}

void TReservaCredito::RemoverReservaDeCredito(TCreditos &pRegistroOriginario,
                                              const TCreditos &pReserva) const
{
    const std::optional<TCreditos> existente = m_creditos.FRetorna(pReserva);
    if (!existente)
        return;
    TEscopoTransacao transacao(m_conexao);
    TCreditos entrada = pRegistroOriginario;
    // What the row holds is what the entry carries for it.
    entrada.Valorreservado -= existente->Valorreservado;
    m_creditos.FUpdate(entrada);
    m_creditos.FDeleta(pReserva);
    transacao.Confirma();
    pRegistroOriginario.Valorreservado = entrada.Valorreservado;
}
