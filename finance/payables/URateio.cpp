#include "finance/payables/URateio.h"

using namespace Qt::StringLiterals;

double TListaContasRateio::TotalRateio() const
{
    double total = 0.0;
    for (const TContaRateio &conta : m_contas)
        total += conta.Valor;
    return total;
}

TTipoOrigem TipoOrigemDaLetra(const QString &pLetra)
{
    if (pLetra == u"P"_s)
        return TTipoOrigem::TpPagar;
    if (pLetra == u"R"_s)
        return TTipoOrigem::TpReceber;
    if (pLetra == u"D"_s)
        return TTipoOrigem::TpDebito;
    if (pLetra == u"C"_s)
        return TTipoOrigem::TpCredito;
    return TTipoOrigem::TpNull;
}

qsizetype TListaDocsRateio::getIndice(const TChaveDocumento &Chave) const
{
    for (qsizetype i = 0; i < m_documentos.size(); ++i) {
        const TDadosDocRateio &d = m_documentos.at(i);
        if (d.CodEmpresa == Chave.CodEmpresa && d.CodAgente == Chave.CodAgente
            && d.CodDoc == Chave.CodDoc && d.Tipo == Chave.Tipo)
            return i;
    }
    return -1;
}

qsizetype TListaDocsRateio::getIndiceDocupag(const TDocupag &pDocupag) const
{
    return getIndice(
        {pDocupag.Coddocto, pDocupag.Tipodocto, pDocupag.Codempresa, pDocupag.Codfornec});
}

double TListaDocsRateio::FTotalRateio(qsizetype Index) const
{
    if (Index >= 0)
        return m_documentos.at(Index).ContasRateio.TotalRateio();
    double total = 0.0;
    for (const TDadosDocRateio &d : m_documentos)
        total += d.ContasRateio.TotalRateio();
    return total;
}

double TListaDocsRateio::TotalDocumentos() const
{
    double total = 0.0;
    for (const TDadosDocRateio &d : m_documentos)
        total += d.Valor - d.Desconto;
    return total;
}
