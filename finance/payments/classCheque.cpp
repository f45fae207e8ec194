#include "finance/payments/classCheque.h"

#include "core/funcoes/funcoes.Estado.h"
#include "core/ui/uMessageUtil.h"
#include "platform/EBase.h"

#include <QDate>

using namespace Qt::StringLiterals;

namespace {
QDate dataClassCheque(const QString &pTexto)
{
    return QDate::fromString(pTexto.trimmed(), funcoes::FormatoDataCurta);
}
} // namespace

void TCheque::setDtEmissao(const QString &pData)
{
    m_dtEmissao = pData;
    defineTipo();
}

void TCheque::setDtEntrada(const QString &pData)
{
    m_dtEntrada = pData;
    defineTipo();
}

void TCheque::defineTipo()
{
    const QDate emissao = dataClassCheque(m_dtEmissao);
    const QDate entrada = dataClassCheque(m_dtEntrada);
    if (!emissao.isValid() || !entrada.isValid())
        m_tipoCheque = u"XX"_s;
    else
        m_tipoCheque = entrada > emissao ? u"PREDATADO"_s : u"A VISTA"_s;
}

QString TCheque::HashCode() const
{
    return CodBanco.trimmed() + Agencia.trimmed() + Conta.trimmed() + NumeroCheque.trimmed();
}

bool TColCheques::Adiciona(const TCheque &Item)
{
    for (const TCheque &cheque : std::as_const(m_cheques))
        if (cheque.CodBanco == Item.CodBanco && cheque.Agencia == Item.Agencia
            && cheque.Conta == Item.Conta && cheque.NumeroCheque == Item.NumeroCheque) {
            TMessageUtil::Informacao(u"Cheque já Informado!"_s);
            return false;
        }
    m_cheques.append(Item);
    return true;
}

double TColCheques::TotalChequeGeral() const
{
    double total = 0.0;
    for (const TCheque &cheque : m_cheques)
        total += cheque.Valor;
    return total;
}

double TColCheques::TotalCheque() const
{
    double total = 0.0;
    for (const TCheque &cheque : m_cheques)
        if (cheque.TipoCheque() == u"A VISTA"_s)
            total += cheque.Valor;
    return total;
}

double TColCheques::TotalPreDatado() const
{
    double total = 0.0;
    for (const TCheque &cheque : m_cheques)
        if (cheque.TipoCheque() == u"PREDATADO"_s)
            total += cheque.Valor;
    return total;
}

double TColCheques::TotalAvista() const
{
    double total = 0.0;
    for (const TCheque &cheque : m_cheques) {
        const QDate entrada = dataClassCheque(cheque.DtEntrada());
        const QDate emissao = dataClassCheque(cheque.DtEmissao());
        if (!entrada.isValid() || !emissao.isValid())
            throw EBase(u"Erro ao obter total de cheques à vista.\r'"_s
                        + (entrada.isValid() ? cheque.DtEmissao() : cheque.DtEntrada())
                        + u"' não é uma data válida"_s);
        if (entrada == emissao)
            total += cheque.Valor;
    }
    return total;
}

int TColCheques::LinhasASeremImpressas() const
{
    int linhas = 0;
    for (const TCheque &cheque : m_cheques)
        linhas += int(cheque.LinhasASeremImpressas.size());
    return linhas;
}
