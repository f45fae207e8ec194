#pragma once
// One NF-e event (cancellation, correction letter, manifestation, EPEC, delivery proof and the
// others) with its details, and the authority's answer to it. The NFS-e component has classes
// of the same names with other contents.
#include "fiscal/nfe/component/ERUDiDFeException.h"
#include "fiscal/nfe/component/pcnConversao.h"
#include "fiscal/nfe/model/Currency.h"
#include "fiscal/nfe/model/TColecao.h"
#include "fiscal/nfe/model/pcnConversaoNFe.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

namespace pcnEventoNFe {

class EventoException : public ERUDiDFeException
{
public:
    using ERUDiDFeException::ERUDiDFeException;
};

/// The conditions of use a correction letter carries when none is given.
QString CondicaoUsoCCe();

/// The six-character code of any event type ("-99999" for teNaoMapeado).
QString TpEventoToStr(TpcnTpEvento pTipo);

class TDestinatario
{
public:
    QString UF;
    QString CNPJCPF;
    QString idEstrangeiro;
    QString IE;
};

class TitemPedidoCollectionItem
{
public:
    int numItem = 0;
    Currency qtdeItem;
};

class TautXMLCollectionItem
{
public:
    QString CNPJCPF;
    void Assign(const TautXMLCollectionItem &pOrigem) { CNPJCPF = pOrigem.CNPJCPF; }
};

class TdetPagCollectionItem
{
public:
    TpcnIndicadorPagamento indPag = TpcnIndicadorPagamento::ipVista;
    TpcnFormaPagamento tPag = TpcnFormaPagamento::fpDinheiro;
    QString xPag;
    Currency vPag;
    QDateTime dPag;
    QString CNPJPag;
    QString UFPag;
    QString CNPJIF;
    TpcnBandeiraCartao tBand = TpcnBandeiraCartao::bcVisa;
    QString cAut;
    QString CNPJReceb;
    QString UFReceb;
};

class TDetEvento
{
public:
    QString versao;
    QString descEvento;
    QString xCorrecao;
    QString nProt;
    QString xJust;
    int cOrgaoAutor = 0;
    TpcnTipoAutor tpAutor = TpcnTipoAutor::taEmpresaEmitente;
    QString verAplic;
    QString chNFeRef;
    QDateTime dhEmi;
    TpcnTipoNFe tpNF = TpcnTipoNFe::tnEntrada;
    QString IE;
    TDestinatario dest;
    Currency vNF;
    Currency vICMS;
    Currency vST;
    TColecao<TitemPedidoCollectionItem> itemPedido;
    QString idPedidoCancelado;
    QDateTime dhEntrega;
    QString nDoc;
    QString xNome;
    double latGPS = 0;
    double longGPS = 0;
    QString hashComprovante;
    QDateTime dhHashComprovante;
    QString nProtEvento;
    TColecao<TautXMLCollectionItem> autXML;
    TAutorizacao tpAutorizacao = TAutorizacao::taNaoPermite;
    QDateTime dhTentativaEntrega;
    int nTentativa = 0;
    TtpMotivo tpMotivo = TtpMotivo::tmNaoEncontrado;
    QString xJustMotivo;
    QString hashTentativaEntrega;
    QDateTime dhHashTentativaEntrega;
    QString UF;
    TColecao<TdetPagCollectionItem> detPag;

    const QString &xCondUso() const { return m_xCondUso; }
    /// An empty text stores the fixed conditions of use of a correction letter.
    void setXCondUso(const QString &pTexto);

private:
    QString m_xCondUso;
};

class TInfEvento
{
public:
    QString id;
    TpcnTipoAmbiente tpAmb = TpcnTipoAmbiente::taProducao;
    QString CNPJ;
    QString chNFe;
    QDateTime dhEvento; // clock time; the writer adds the state's UTC offset
    TpcnTpEvento tpEvento = TpcnTpEvento::teNaoMapeado;
    int nSeqEvento = 0;
    QString versaoEvento;
    TDetEvento detEvento;

    /// The stored code, or, while it is 0, the state code that starts the access key.
    int cOrgao() const;
    void setCOrgao(int pValor) { m_cOrgao = pValor; }
    QString DescEvento() const;
    QString TipoEvento() const { return TpEventoToStr(tpEvento); }
    /// The display text of any event type.
    static QString DescricaoTipoEvento(TpcnTpEvento TipoEvento);

private:
    int m_cOrgao = 0;
};

class TRetchNFePendCollectionItem
{
public:
    QString ChavePend;
};

class TRetInfEvento
{
public:
    QString Id;
    QString NomeArquivo;
    TpcnTipoAmbiente tpAmb = TpcnTipoAmbiente::taProducao;
    QString verAplic;
    int cOrgao = 0;
    int cStat = 0;
    QString xMotivo;
    QString chNFe;
    TpcnTpEvento tpEvento = TpcnTpEvento::teNaoMapeado;
    QString xEvento;
    int nSeqEvento = 0;
    QString CNPJDest;
    QString emailDest;
    int cOrgaoAutor = 0;
    QDateTime dhRegEvento;
    QString nProt;
    TColecao<TRetchNFePendCollectionItem> chNFePend;
    QByteArray XML;
};

} // namespace pcnEventoNFe
