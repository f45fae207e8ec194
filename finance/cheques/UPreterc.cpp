#include "finance/cheques/UPreterc.h"

#include "core/funcoes/funcoes.Estado.h"
#include "platform/EBase.h"

#include <QDate>

using namespace Qt::StringLiterals;

namespace {
QDateTime dataDoCheque(const QString &pTexto)
{
    const QDate data = QDate::fromString(pTexto.trimmed(), funcoes::FormatoDataCurta);
    if (!data.isValid())
        throw EBase(u"'"_s + pTexto + u"' não é uma data válida"_s);
    return QDateTime(data, QTime(0, 0));
}
} // namespace

TPreterc::TPreterc(const TCheque &pCheque, const QString &pCodEmpresa, const QString &pCodCliente,
                   const QString &pCodVendedor, const QString &pNumOrd, const QString &pUsuario)
    : Codempresa(pCodEmpresa)
    , Codbanco(pCheque.CodBanco)
    , Codagen(pCheque.Agencia)
    , Conta(pCheque.Conta)
    , Numcheque(pCheque.NumeroCheque)
    , Marcado(u"N"_s)
    , Nomebanco(pCheque.NomeBanco)
    , Dt_emissao(dataDoCheque(pCheque.DtEmissao()))
    , Dt_entrada(dataDoCheque(pCheque.DtEntrada()))
    , Vlrcheque(pCheque.Valor)
    , Historico(pCheque.Historico)
    , Sacado(pCheque.NomeSacado.left(50))
    , Codcliente(pCodCliente)
    , Lancado(pCheque.Lancado)
    , Codmoeda(u"01"_s)
    , Vendedor(pCodVendedor)
    , Numdocorig(pCheque.NumDocOrig)
    , Chdevolvido(u"N"_s)
    , Cgccpf(pCheque.CNPJCPF())
    , Telefone(pCheque.Telefone)
    , Numord(pNumOrd)
    , Usuario(pUsuario)
    , Codbancocustodia(u"9999"_s)
    , Codcartcustodia(u"999"_s)
    , Codbancocustodiaant(u"9999"_s)
    , Codcartcustodiaant(u"999"_s)
    , Tiposervicocdl(pCheque.TipoServicoCDL)
    , Protocolocdl(pCheque.ProtocoloCDL)
    , Numautorizacao(pCheque.NumAutorizacao)
{}
