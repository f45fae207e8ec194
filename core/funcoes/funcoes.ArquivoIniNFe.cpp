#include "core/funcoes/funcoes.ArquivoIniNFe.h"

#include "core/data/QueryBdeDbExpress.h"
#include "core/funcoes/funcoes.Catalogo.h"
#include "core/funcoes/funcoes.DocumentosEletronicos.h"
#include "core/log/Util.LogArquivo.h"
#include "core/session/USessao.h"
#include "platform/CodePage1252.h"
#include "platform/EBase.h"
#include "platform/IniFile.h"
#include "platform/PastaAplicacao.h"

#include <QFile>
#include <QSaveFile>

using namespace Qt::StringLiterals;

namespace funcoes {

namespace {

const QString g_secao = u"NFe"_s;

// The computer's own row, else the branch's first; none without a row.
std::optional<QString> textoCertificado(TFbConexao &pConexao, const QString &pCodEmpresa,
                                        bool pToleraErro)
{
    try {
        TQueryBdeDbExpress qry(pConexao);
        qry.SQL(
            u"SELECT TEXTOCERTIFICADO FROM NFECERT WHERE CODEMPRESA = :PCODEMPRESA AND SERIALHD = :PSERIALHD"_s);
        qry.ParamByName(u"PCODEMPRESA"_s).AsString(pCodEmpresa);
        qry.ParamByName(u"PSERIALHD"_s).AsString(TSessao::getInstancia().SerialHD());
        qry.Open();
        if (!qry.Eof())
            return qry.Fields(0).AsString();
    } catch (const std::exception &e) {
        if (!pToleraErro)
            throw;
        // The branch's first row still serves; the reason goes to the log.
        Util::LogArquivo::Log().AlertaExcecao(nullptr, e);
    }
    TQueryBdeDbExpress qry(pConexao);
    qry.SQL(u"SELECT TEXTOCERTIFICADO FROM NFECERT WHERE CODEMPRESA = :PCODEMPRESA "
            "ORDER BY CAST(TEXTOCERTIFICADO AS VARCHAR(8000))"_s);
    qry.ParamByName(u"PCODEMPRESA"_s).AsString(pCodEmpresa);
    qry.Open();
    if (qry.Eof())
        return std::nullopt;
    return qry.Fields(0).AsString();
}

void gravaTexto(const QString &pArquivo, const QString &pTexto)
{
    QString texto = pTexto;
    texto.replace(u"\r\n"_s, u"\n"_s).replace(u'\r', u'\n');
    QStringList linhas = texto.split(u'\n');
    if (!linhas.isEmpty() && linhas.last().isEmpty())
        linhas.removeLast();
    QSaveFile arquivo(pArquivo);
    const QByteArray bytes = CodePage1252::Codifica(linhas.join(u"\r\n"_s) + u"\r\n"_s);
    if (!arquivo.open(QIODevice::WriteOnly) || arquivo.write(bytes) != bytes.size()
        || !arquivo.commit())
        throw EBase(u"Não foi possível gravar o arquivo "_s + pArquivo + u'.');
}

} // namespace

void RetornaTextoCertificado(TFbConexao &pConexao, const QString &pCodEmpresa, QString &pTexto)
{
    if (!VerificaTabelaExiste(pConexao, u"NFECERT"_s))
        return;
    pTexto = textoCertificado(pConexao, pCodEmpresa, true).value_or(QString());
}

void GeraArquivoIniNFe(TFbConexao &pConexao, const QString &pNumeroLote, const QString &pCodEmpresa,
                       TArquivoIni &pArquivoIni)
{
    QString texto = textoCertificado(pConexao, pCodEmpresa, false).value_or(QString());
    if (!texto.startsWith(u"[NFe]"_s))
        texto.prepend(u"[NFe]\r\n"_s);
    const QString caminho = PastaAplicacao::Caminho() + u"KOV_NFe.ini"_s;
    gravaTexto(caminho, texto);
    TIniFile ini(caminho);

    TQueryBdeDbExpress qry(pConexao);
    qry.SQL(u"SELECT TIPOAMBIENTE, UFWS, DIRETORIOXSD, DIRETORIOXML, PORTALFISCAL, VERSAOLAYOUT, "
            "VERSAODADOSCABECXML, VERSAOENVILOTEXML, VERSAOPROCLOTEXML, USAENVIOSINCRONO "
            "FROM PARANFE WHERE CODEMPRESA = :PCodEmpresa"_s);
    qry.ParamByName(u"PCodEmpresa"_s).AsString(pCodEmpresa);
    qry.Open();
    const auto campo = [&qry](const QString &pNome) {
        return qry.Eof() ? QString() : qry.FieldByName(pNome).AsString();
    };
    if (!pNumeroLote.isEmpty())
        ini.WriteString(g_secao, u"NumeroLote"_s, pNumeroLote);
    QString uf;
    if (EmContingenciaSVC)
        RetornaTipoContingenciaSVC(CodEmpresaAtual, pConexao, uf);
    else
        uf = campo(u"UFWS"_s);
    const QString ambiente = campo(u"TIPOAMBIENTE"_s);
    ini.WriteString(g_secao, u"TipoAmbiente"_s, ambiente);
    ini.WriteString(g_secao, u"pastaNFE"_s, campo(u"DIRETORIOXML"_s));
    ini.WriteString(g_secao, u"pastaXSD"_s, campo(u"DIRETORIOXSD"_s));
    ini.WriteString(g_secao, u"PortalFiscal"_s, campo(u"PORTALFISCAL"_s));
    ini.WriteString(g_secao, u"StatusVersaoXML"_s, campo(u"VERSAODADOSCABECXML"_s));
    ini.WriteString(g_secao, u"EnviaVersaoXML"_s, campo(u"VERSAOENVILOTEXML"_s));
    ini.WriteString(g_secao, u"ResultadoVersaoXML"_s, campo(u"VERSAOPROCLOTEXML"_s));
    ini.WriteString(g_secao, u"EnvioSincrono"_s, campo(u"USAENVIOSINCRONO"_s));

    TQueryBdeDbExpress ws(pConexao);
    ws.SQL(
        u"SELECT URLWS, VERSAOXML FROM PARANFEWS WHERE UFWS = \"AN\" AND TIPOWS = \"D\" AND TIPOAMB = :PTIPOAMB"_s);
    ws.ParamByName(u"PTIPOAMB"_s).AsString(ambiente);
    ws.Open();
    const QString url = ws.Eof() ? QString() : ws.FieldByName(u"URLWS"_s).AsString();
    ini.WriteString(g_secao, u"StatusURL"_s, url);
    ini.WriteString(g_secao, u"EnviaURL"_s, url);
    ini.WriteString(g_secao, u"ResultadoURL"_s, url);
    ini.WriteString(g_secao, u"arquivosXSD.NFe"_s,
                    u"leiauteDownloadNFe_v1.00.xsd;retDownloadNFe_v1.00.xsd"_s);

    pArquivoIni.urlws = url;
    pArquivoIni.versao = ws.Eof() ? QString() : ws.FieldByName(u"VERSAOXML"_s).AsString();
    pArquivoIni.ufSigla = uf;
    int ibge = CodigoIBGEEstado(uf);
    if (ibge < 1) {
        QString estado;
        RetornaEstadoFilial(pConexao, CodEmpresaAtual, estado);
        ibge = CodigoIBGEEstado(estado);
    }
    pArquivoIni.ufIbge = QString::number(ibge);
    pArquivoIni.tipoAmbiente = ambiente;
}

} // namespace funcoes
