#include "fiscal/nfe/component/RUDiNFeConfiguracoes.h"

#include "fiscal/nfe/component/RUDiDFe.h"

#include <QDir>

using namespace Qt::StringLiterals;

void TGeralConfNFe::SetModeloDF(TpcnModeloDF pModelo)
{
    m_modeloDF = pModelo;
    m_modeloDFCodigo = pModelo == TpcnModeloDF::moNFCe ? 65 : 55;
}

void TGeralConfNFe::SetIdCSC(const QString &pIdCSC)
{
    bool ok = false;
    const int numero = pIdCSC.trimmed().toInt(&ok);
    const QString valor = u"%1"_s.arg(ok ? numero : 0, 6, 10, QChar(u'0'));
    if (valor != m_idCSC)
        m_idCSC = valor;
}

void TGeralConfNFe::SetCSC(const QString &pCSC)
{
    const QString valor = pCSC.trimmed();
    if (valor != m_csc)
        m_csc = valor;
}

void TGeralConfNFe::Assign(const TGeralConfNFe &pDe)
{
    TGeralConf::operator=(pDe);
    SetModeloDF(pDe.ModeloDF());
    VersaoDF = pDe.VersaoDF;
    AtualizarXMLCancelado = pDe.AtualizarXMLCancelado;
    SetIdCSC(pDe.IdCSC());
    SetCSC(pDe.CSC());
    VersaoQRCode = pDe.VersaoQRCode;
    CamposFatObrigatorios = pDe.CamposFatObrigatorios;
    ForcarGerarTagRejeicao938 = pDe.ForcarGerarTagRejeicao938;
    ForcarGerarTagRejeicao906 = pDe.ForcarGerarTagRejeicao906;
    ValidarDigest = pDe.ValidarDigest;
    FormaEmissao = pDe.FormaEmissao;
    TextoFixoCSCSubstituto = pDe.TextoFixoCSCSubstituto;
}

QString TArquivosConfNFe::GetPathNFe(const QDateTime &Data, const QString &CNPJ, const QString &IE,
                                     int Modelo) const
{
    QString modelo;
    if (Modelo == 55)
        modelo = u"NFe"_s;
    else if (Modelo == 65)
        modelo = u"NFCe"_s;
    else if (Modelo == 0)
        modelo = m_dono.Dono ? m_dono.Dono->GetNomeModeloDFe() : u"NFe"_s;
    return GetPath(PathNFe, modelo, CNPJ, IE, Data, modelo);
}

QString TArquivosConfNFe::GetPathInu(const QString &CNPJ, const QString &IE,
                                     const QString &AModelo) const
{
    return GetPath(PathInu, u"Inu"_s, CNPJ, IE, {}, AModelo);
}

QString TArquivosConfNFe::GetPathEvento(int pCodigoEvento, const QString &CNPJ, const QString &IE,
                                        const QDateTime &Data) const
{
    QString pasta = GetPath(PathEvento, u"Evento"_s, CNPJ, IE, Data);
    if (AdicionarLiteral)
        pasta += u"%1/"_s.arg(pCodigoEvento, 6, 10, QChar(u'0'));
    QDir().mkpath(pasta);
    return pasta;
}

namespace {

// A name the authority sent, as one folder name: no separators, no "..", nothing the file
// systems refuse; empty when nothing is left.
QString nomeDePasta(const QString &pNome)
{
    QString nome;
    for (const QChar c : pNome) {
        if (c.isLetterOrNumber() || c == u' ' || c == u'-' || c == u'_' || c == u'.' || c == u'&')
            nome += c;
        else
            nome += u'_';
    }
    while (nome.contains(u".."_s))
        nome.replace(u".."_s, u"."_s);
    while (!nome.isEmpty() && (nome.front() == u'.' || nome.front() == u' '))
        nome.remove(0, 1);
    while (!nome.isEmpty() && (nome.back() == u'.' || nome.back() == u' '))
        nome.chop(1);
    return nome.left(100);
}

} // namespace

QString TArquivosConfNFe::GetPathDownload(const QString &xNome, const QString &CNPJ,
                                          const QString &IE, const QDateTime &Data) const
{
    QString pasta = GetPath(PathDownload, u"Down"_s, CNPJ, IE, Data);
    if (SepararPorNome) {
        const QString nome = nomeDePasta(xNome);
        if (!nome.isEmpty())
            pasta += nome + u'/';
    }
    // the parts come from the authority's reply: a folder that left the base would be refused
    const QString raiz = QDir::cleanPath(GetPath(PathDownload, {}));
    const QString limpa = QDir::cleanPath(pasta);
    if (limpa != raiz && !limpa.startsWith(raiz + u'/'))
        return raiz + u'/';
    return pasta;
}

QString TArquivosConfNFe::GetPathDownloadEvento(int pCodigoEvento, const QString &xNome,
                                                const QString &CNPJ, const QString &IE,
                                                const QDateTime &Data) const
{
    QString pasta = GetPathDownload(xNome, CNPJ, IE, Data);
    if (AdicionarLiteral)
        pasta += u"%1/"_s.arg(pCodigoEvento, 6, 10, QChar(u'0'));
    return pasta;
}

void TArquivosConfNFe::Assign(const TArquivosConfNFe &pDe)
{
    TArquivosConfValores::operator=(pDe);
    EmissaoPathNFe = pDe.EmissaoPathNFe;
    SalvarEvento = pDe.SalvarEvento;
    SalvarApenasNFeProcessadas = pDe.SalvarApenasNFeProcessadas;
    NormatizarMunicipios = pDe.NormatizarMunicipios;
    PathNFe = pDe.PathNFe;
    PathInu = pDe.PathInu;
    PathEvento = pDe.PathEvento;
    PathArquivoMunicipios = pDe.PathArquivoMunicipios;
    PathDownload = pDe.PathDownload;
    SepararPorNome = pDe.SepararPorNome;
}

TConfiguracoesNFe::TConfiguracoesNFe()
    : TConfiguracoes(std::make_unique<TGeralConfNFe>(),
                     [](TConfiguracoes &pDono) { return std::make_unique<TArquivosConfNFe>(pDono); })
{
    SessaoIni = u"NFe"_s;
    WebServices.ResourceName = u"RUDiNFeServicos"_s;
}

void TConfiguracoesNFe::Assign(const TConfiguracoesNFe &pDe)
{
    Geral().Assign(pDe.Geral());
    WebServices = pDe.WebServices;
    Certificados = pDe.Certificados;
    Arquivos().Assign(pDe.Arquivos());
    RespTec = pDe.RespTec;
}
