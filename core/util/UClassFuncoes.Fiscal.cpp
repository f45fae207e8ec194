#include "core/util/UClassFuncoes.Fiscal.h"

#include "core/data/ErroDao.h"
#include "core/data/QueryBdeDbExpress.h"
#include "core/funcoes/funcoes.Catalogo.h"
#include "core/funcoes/funcoes.Interno.h"
#include "core/funcoes/funcoes.Servicos.h"
#include "core/session/USessao.h"
#include "core/ui/uMessageUtil.h"
#include "core/util/UClassFuncoes.Texto.h"
#include "platform/PastaAplicacao.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QWidget>

using namespace Qt::StringLiterals;

namespace UClassFuncoes::TFuncoes {

namespace {

const QString g_caminhoCST = u"'Cadastros > Produtos > Dados Tributários > CST'"_s;

std::optional<int> inteiroFiscal(const QString &pTexto)
{
    bool ok = false;
    const int valor = pTexto.toInt(&ok);
    return ok ? std::optional<int>(valor) : std::nullopt;
}

QString campoParanfe(TFbConexao &pConexao, const QString &pCodEmpresa, const QString &pCampo)
{
    return funcoes::interno::primeiroValor(
        pConexao, u"SELECT "_s + pCampo + u" FROM PARANFE WHERE CODEMPRESA = :PCODEMPRESA"_s,
        u"PCODEMPRESA"_s, pCodEmpresa);
}

void avisoSemVinculo(const QString &pCST, const QString &pCFOP)
{
    TMessageUtil::Alerta(u"O CST "_s + pCST + u" não está vinculado ao(s) CFOP(s) "_s + pCFOP
                         + u".\rPara vincular um CFOP a um CST acesse: \r"_s + g_caminhoCST + u'.');
}

} // namespace

bool VerificaSerieContingencia(const QString &pSerie)
{
    if (const auto numero = inteiroFiscal(pSerie))
        return *numero > 909;
    for (const QChar letra : {u'A', u'B', u'C', u'D', u'E', u'F', u'G'}) {
        if (pSerie.contains(letra))
            return true;
    }
    return false;
}

QString RetornaSerieConvertida(const QString &pSerie, bool pRetornarCodigo, bool pNormalizada)
{
    if (pSerie.trimmed().size() >= 4)
        return pSerie;
    QString serie = QString(pSerie).remove(u' ');
    const auto numero = inteiroFiscal(serie);
    if (numero)
        serie = QString::number(*numero);
    if (serie.size() == 1)
        return serie.at(0).isDigit() ? u'0' + serie : serie;
    if (numero && serie.size() == 2)
        return serie;
    static const QString letras = u"ABCDEFG"_s;
    if (pRetornarCodigo) {
        for (int i = 0; i < letras.size(); ++i)
            serie.replace(QString::number(91 + i), letras.at(i));
        return serie;
    }
    if (numero)
        return StrZero(serie, 3);
    for (int i = 0; i < letras.size(); ++i)
        serie.replace(letras.at(i), QString::number(91 + i), Qt::CaseInsensitive);
    const int convertido = inteiroFiscal(serie).value_or(0);
    if (pNormalizada && convertido >= 910)
        return StrZero(QString::number(convertido - 900), 2);
    return StrZero(QString::number(convertido), 3);
}

bool EmitirNFe(TFbConexao &pConexao)
{
    if (!funcoes::VerificaTabelaExiste(pConexao, u"PARANFE"_s)
        || !funcoes::VerificaCampoExiste(pConexao, u"PARANFE"_s, u"CODEMPRESA"_s))
        return false;
    const TSessao &sessao = TSessao::getInstancia();
    if (!sessao.VerificaFilialLogada())
        return false;
    return !campoParanfe(pConexao, sessao.Filial().Codempresa, u"TIPOAMBIENTE"_s).isEmpty();
}

bool VerificaInfParaNFe(TFbConexao &pConexao, const QString &VfCodEmpresa)
{
    return !campoParanfe(pConexao, VfCodEmpresa, u"PORTALFISCAL"_s).isEmpty()
           && !campoParanfe(pConexao, VfCodEmpresa, u"VERSAOPROCDISTXML"_s).isEmpty();
}

int ValidaContingenciaEpec(TFbConexao &pConexao, const QString &VfCodEmpresa, QWidget *VpForm)
{
    if (!EmitirNFe(pConexao))
        return 0;
    if (!VerificaInfParaNFe(pConexao, VfCodEmpresa)) {
        TMessageUtil::Caixa(
            TTipoCaixa::Alerta, u"Aviso"_s,
            u"Falta informação de parâmetro da nota fiscal eletrônica, portal fiscal e/ou versão "
            "de distribuição do XML.\rFavor entrar em contato com a KOV Rizirivavir."_s);
        return 0;
    }
    TQueryBdeDbExpress qry(pConexao);
    qry.SQL(u"SELECT FIRST 1 NFSAIDC.DT_EMISSAO FROM COMPLNFE JOIN NFSAIDC ON NFSAIDC.CODEMPRESA = "
            "COMPLNFE.CODEMPRESA AND NFSAIDC.NUMNF = COMPLNFE.NUMNF WHERE COMPLNFE.STATUS = \"T\" "
            "ORDER BY NFSAIDC.DT_EMISSAO"_s);
    qry.Open();
    const QDate hoje = QDate::currentDate();
    if (qry.Eof() || qry.Fields(0).AsDate() >= hoje)
        return 0;
    if (VpForm)
        VpForm->setWindowTitle(VpForm->windowTitle()
                               + u" - EXISTE NF-E EM CONTINGÊNCIA QUE NÃO FOI TRANSMITIDA"_s);
    const QString pergunta =
        u"\r\nDeseja abrir a rotina de transmissão de NF-e em contingência para realizar a "
        "transmissão?"_s;
    if (qry.Fields(0).AsDate().daysTo(hoje) < 3)
        return TMessageUtil::Pergunta(u"Existe NF-e em contingência que não foi transmitida."_s
                                      + pergunta)
                   ? 1
                   : 0;
    TQueryBdeDbExpress parametro(pConexao);
    parametro.SQL(
        u"SELECT CAMPOINTEGER FROM PARADIV WHERE ID_DESCRICAO = \"TRANSMISSAONFECONTIGENCIA\""_s);
    parametro.Open();
    if (parametro.Eof())
        return 0;
    const QString atraso =
        u"Existe NF-e em contingência que não foi transmitida há mais de 3 dias."_s;
    if (parametro.Fields(0).AsInteger() != 0)
        return TMessageUtil::Pergunta(atraso + pergunta) ? 1 : 0;
    TMessageUtil::Alerta(
        atraso
        + u"\r\nA rotina de transmissão de NF-e em contingência será aberta para realizar "
          "a transmissão."_s);
    return 2;
}

bool ValidaDiretorioXML(const QString &pDir, TTipoDiretorio pTipoDir, bool pMostraMensagem)
{
    QString problema;
    if (pDir.trimmed().isEmpty())
        problema = u" está vazio."_s;
    else if (!QFileInfo(pDir).isDir())
        problema = u" não existe."_s;
    if (problema.isEmpty())
        return true;
    if (pMostraMensagem) {
        QString dica;
        switch (pTipoDir) {
        case TTipoDiretorio::tDirNFe:
            dica =
                u"Acesse a rotina Cadastros>Parâmetros>NF-e, na guia 'XML', \re defina um diretório válido."_s;
            break;
        case TTipoDiretorio::tDirNFCe:
            dica = u"Revise o diretório definido nas configurações da NFC-e."_s;
            break;
        case TTipoDiretorio::tDirCTe:
            dica =
                u"Acesse as Configurações (engrenagens) do CT-e e confira o Local\rde Armazenamento dos Arquivos XML."_s;
            break;
        case TTipoDiretorio::tDirMDFe:
            dica =
                u"Acesse as Configurações (engrenagens) do MDF-e e confira o Local\rde Armazenamento dos Arquivos XML."_s;
            break;
        case TTipoDiretorio::tDirNFSe:
            break;
        }
        TMessageUtil::Caixa(TTipoCaixa::Alerta, u"Aviso"_s,
                            u"Diretório informado para XML "_s + pDir + problema + u"\r\r"_s
                                + dica);
    }
    return false;
}

void CriaPastaNoFilePath(const QString &pNomePasta)
{
    QDir(PastaAplicacao::Caminho()).mkdir(pNomePasta); // a failure leaves things as they were
}

void DeletaTodosArquivosNoDiretorio(const QString &pPasta)
{
    QDir pasta(pPasta);
    if (pPasta.isEmpty() || !pasta.exists())
        return;
    for (const QString &arquivo : pasta.entryList(QDir::Files | QDir::Hidden | QDir::System))
        pasta.remove(arquivo); // one that cannot go stays
}

bool InsereCST_CFOP(TFbConexao *pConexao, const QString &pCST, const QString &pCFOP)
{
    if (!pConexao || pCST.trimmed().isEmpty() || pCFOP.trimmed().isEmpty())
        return false;
    try {
        const auto &insere = funcoes::servico(funcoes::Servicos().InsereCstCfop, "InsereCstCfop");
        bool resultado = false;
        for (const int posicao : {0, 6, 12, 18}) {
            if (posicao > 0 && pCFOP.size() <= 4)
                break;
            const QString cfop = pCFOP.mid(posicao, 4);
            if (!cfop.trimmed().isEmpty())
                resultado = insere(*pConexao, pCST, cfop);
        }
        return resultado;
    } catch (const std::exception &e) {
        TMessageUtil::Informacao(u"Falha ao vincular CST ao CFOP.\rMotivo: "_s
                                 + mensagemDe(e));
        return false;
    }
}

bool AssociaCSTCFOP(TFbConexao *pConexao, const QString &pCST, const QString &pCFOP,
                    const QString &pCodProd, int pQtdeCFOP)
{
    TSessao &sessao = TSessao::getInstancia();
    if (sessao.Usuario().Usuario != u"ADMIN"_s) {
        const TTpNivelAcesso nivel = sessao.NivelDeAcesso(u"FCST"_s, false);
        if (nivel != TTpNivelAcesso::tnTotal && nivel != TTpNivelAcesso::tnIncAlt) {
            avisoSemVinculo(pCST, pCFOP);
            return false;
        }
    }
    QString pergunta;
    if (!pCodProd.isEmpty() && pQtdeCFOP == 1)
        pergunta = u"O CFOP "_s + pCFOP + u" não está vinculado ao CST "_s + pCST
                   + u" do produto "_s + pCodProd + u'.';
    else if (!pCodProd.isEmpty() && pQtdeCFOP > 1 && !pCFOP.isEmpty())
        pergunta = u"Os CFOPs do tipo de operação não estão vinculados ao CST "_s + pCST
                   + u" do produto "_s + pCodProd + u'.';
    else if (!pCodProd.isEmpty())
        pergunta = u"O CFOP "_s + pCFOP + u" do produto "_s + pCodProd
                   + u" não está vinculado ao CST "_s + pCST + u'.';
    else
        pergunta = u"O CFOP "_s + pCFOP + u" não está vinculado ao CST "_s + pCST + u'.';
    if (!TMessageUtil::Pergunta(pergunta + u"\rDeseja vincular os cadastros?"_s)) {
        avisoSemVinculo(pCST, pCFOP);
        return false;
    }
    if (InsereCST_CFOP(pConexao, pCST, pCFOP)) {
        TMessageUtil::Informacao(u"Cadastros vinculados."_s);
        return true;
    }
    TMessageUtil::Alerta(u"Cadastros não vinculados.\rPara vincular um CFOP a um CST acesse: \r"_s
                         + g_caminhoCST + u'.');
    return false;
}

bool ValidaCSTCFOP(TFbConexao *pConexao, const QString &pCST, const QString &pCFOP,
                   const QString &pCodProd, int pQtdeCFOP)
{
    if (pConexao
        && funcoes::servico(funcoes::Servicos().ExisteCstCfop, "ExisteCstCfop")(*pConexao, pCST,
                                                                                pCFOP))
        return true;
    return AssociaCSTCFOP(pConexao, pCST, pCFOP, pCodProd, pQtdeCFOP);
}

} // namespace UClassFuncoes::TFuncoes
