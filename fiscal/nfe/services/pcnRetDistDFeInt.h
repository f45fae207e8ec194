#pragma once
// The reply retDistDFeInt of the DF-e distribution: its header and every compressed document
// (docZip) decoded, with the summary, the full document or the event read into typed fields.
#include "core/xml/pcnLeitor.h"
#include "fiscal/nfe/component/pcnConversao.h"
#include "fiscal/nfe/model/Currency.h"
#include "fiscal/nfe/model/TColecao.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

namespace pcnRetDistDFeInt {

enum class TSchemaDFe : std::uint8_t {
    schresNFe,
    schresEvento,
    schprocNFe,
    schprocEventoNFe,
    schresCTe,
    schprocCTe,
    schprocCTeOS,
    schprocEventoCTe,
    schresMDFe,
    schprocMDFe,
    schprocEventoMDFe,
    schresBPe,
    schprocBPe,
    schprocEventoBPe,
    schprocGTVe,
    schprocCTeSimp
};
enum class TSituacaoDFe : std::uint8_t { snAutorizado, snDenegado, snCancelado, snEncerrado };
enum class TpcteModal : std::uint8_t {
    mdRodoviario,
    mdAereo,
    mdAquaviario,
    mdFerroviario,
    mdDutoviario,
    mdMultimodal
};

/// The kind named by a schema file name ("procNFe_v4.00.xsd" is schprocNFe); raises EBase
/// with "\"<name>\" não é um valor TSchemaDFe válido." for another.
TSchemaDFe SchemaDFeDoTexto(const QString &pSchema);

class TresDFe
{
public:
    QString chDFe;
    QString CNPJCPF;
    QString xNome;
    QString IE;
    QDateTime dhEmi;
    TpcnTipoNFe tpNF = TpcnTipoNFe::tnEntrada;
    Currency vNF;
    QString digVal;
    QDateTime dhRecbto;
    QString nProt;
    TSituacaoDFe cSitDFe = TSituacaoDFe::snAutorizado;
};

class TresEvento
{
public:
    int cOrgao = 0;
    QString CNPJCPF;
    QString chDFe;
    QDateTime dhEvento;
    TpcnTpEvento tpEvento = TpcnTpEvento::teNaoMapeado;
    qint8 nSeqEvento = 0;
    QString xEvento;
    QDateTime dhRecbto;
    QString nProt;
};

class TDetEventoCTe
{
public:
    QString chCTe;
    TpcteModal modal = TpcteModal::mdRodoviario;
    QDateTime dhEmi;
    QString nProt;
    QDateTime dhRecbto;
};

class TDetEventoEmit
{
public:
    QString CNPJ;
    QString IE;
    QString xNome;
};

class TitensAverbadosCollectionItem
{
public:
    QDateTime dhEmbarque;
    QDateTime dhAverbacao;
    QString nDue;
    int nItem = 0;
    int nItemDue = 0;
    int qItem = 0;
    int motAlteracao = 0;
};

class TprocEvento_DetEvento
{
public:
    QString versao;
    QString descEvento;
    QString nProt;
    QString xJust;
    QString xCorrecao;
    int tpAutor = 0;
    QString verAplic;
    TDetEventoCTe CTe;
    TDetEventoEmit Emit; // "emit" is a word of Qt's
    TColecao<TitensAverbadosCollectionItem> itensAverbados;
};

class TprocEvento_RetInfEvento
{
public:
    QString Id;
    TpcnTipoAmbiente tpAmb = TpcnTipoAmbiente::taProducao;
    QString verAplic;
    int cOrgao = 0;
    int cStat = 0;
    QString xMotivo;
    QString chDFe;
    TpcnTpEvento tpEvento = TpcnTpEvento::teNaoMapeado;
    QString xEvento;
    int nSeqEvento = 0;
    QString CNPJDest;
    QString emailDest;
    int cOrgaoAutor = 0;
    QDateTime dhRegEvento;
    QString nProt;
};

class TprocEvento
{
public:
    QString Id;
    int cOrgao = 0;
    TpcnTipoAmbiente tpAmb = TpcnTipoAmbiente::taProducao;
    QString CNPJ;
    QString chDFe;
    QDateTime dhEvento;
    TpcnTpEvento tpEvento = TpcnTpEvento::teNaoMapeado;
    int nSeqEvento = 0;
    QString verEvento;
    TprocEvento_DetEvento detEvento;
    TprocEvento_RetInfEvento RetinfEvento;
};

class TdocZipCollectionItem
{
public:
    QString NSU;
    TSchemaDFe schema = TSchemaDFe::schresNFe;
    QString InfZip;
    TresDFe resDFe;
    TresEvento resEvento;
    TprocEvento procEvento;
    QString XML;
    QString NomeArq;
};

class TRetDistDFeInt
{
public:
    /// AtpDFe: the document kind, "NFe" for the NF-e component.
    explicit TRetDistDFeInt(const QString &AtpDFe);

    TLeitor Leitor;
    QString versao;
    TpcnTipoAmbiente tpAmb = TpcnTipoAmbiente::taProducao;
    QString verAplic;
    int cStat = 0;
    QString xMotivo;
    QDateTime dhResp;
    QString ultNSU;
    QString maxNSU;
    QByteArray XML;
    TColecao<TdocZipCollectionItem> docZip;
    /// The largest decoded document taken (bytes); a bigger one is refused with an error.
    qsizetype TamanhoMaximoDocZip = 10 * 1024 * 1024;

    /// False without a retDistDFeInt element. Raises EBase for a schema it does not know or a
    /// document that is not Base64 or gzip or is too big; the items read before it stay.
    bool LerXml();
    bool LerXMLFromFile(const QString &CaminhoArquivo);

private:
    void leDocumento(TdocZipCollectionItem &pItem, const QByteArray &pDocumento) const;

    QString m_tpDFe;
};

} // namespace pcnRetDistDFeInt
