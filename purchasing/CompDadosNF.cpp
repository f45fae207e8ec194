#include "purchasing/CompDadosNF.h"

#include "core/data/QueryBdeDbExpress.h"
#include "core/funcoes/funcoes.Texto.h"
#include "core/net/uThreadDataAnalyticsRest.h"
#include "core/ui/Protegido.h"
#include "core/ui/uMessageUtil.h"
#include "purchasing/model/uClassCompDadosNFDAO.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

const QLocale g_brasilCompDadosNF(QLocale::Portuguese, QLocale::Brazil);

bool enterCompDadosNF(QEvent *pEvento)
{
    if (pEvento->type() != QEvent::KeyPress)
        return false;
    const int tecla = static_cast<QKeyEvent *>(pEvento)->key();
    return tecla == Qt::Key_Return || tecla == Qt::Key_Enter;
}

} // namespace

TFCompDadosNF::TFCompDadosNF(TFbConexao &pConexao, QWidget *pParent)
    : QDialog(pParent)
    , vConexao(pConexao)
{
    setObjectName(u"FCompDadosNF"_s);
    setWindowTitle(u"Complementa dados NFS"_s);
    Paginas = new QStackedWidget(this);
    Paginas->setObjectName(u"Paginas"_s);

    QWidget *p06 = criaPagina(u"tsModelo06"_s, u"Modelo 06"_s);
    campoCodigo(p06, u"edClasseEnergia"_s, u"Classe de consumo de energia"_s, 2, vClassesEnergia,
                &TCompDadosNF::CLASSECONSUMO,
                u"Classe de consumo de energia não pode ficar em branco."_s);
    campoCodigo(p06, u"edTipoLigacao"_s, u"Código do tipo de ligação"_s, 1, vTiposLigacao,
                &TCompDadosNF::TIPOLIGACAO,
                u"Código do tipo de ligação não pode ficar em branco."_s);
    campoCodigo(p06, u"edGrupoTensao"_s, u"Código do grupo de tensão"_s, 2, vGruposTensao,
                &TCompDadosNF::GRUPOTENSAO,
                u"Código do grupo de tensão não pode ficar em branco."_s);
    campoAliquota(p06, u"edAliquota06"_s);
    QWidget *p21 = criaPagina(u"tsModelo21"_s, u"Modelo 21"_s);
    campoAliquota(p21, u"edAliquota21"_s);
    campoCodigo(p21, u"edTipoAssinante21"_s, u"Código do tipo de assinante"_s, 1,
                vTiposAssinante, &TCompDadosNF::TIPOASSINANTE,
                u"Código do tipo de assinante não pode ficar em branco."_s);
    QWidget *p22 = criaPagina(u"tsModelo22"_s, u"Modelo 22"_s);
    campoCodigo(p22, u"edTipoAssinante22"_s, u"Código do tipo de assinante"_s, 1,
                vTiposAssinante, &TCompDadosNF::TIPOASSINANTE,
                u"Código do tipo de assinante não pode ficar em branco."_s);
    campoAliquota(p22, u"edAliquota22"_s);
    QWidget *p28 = criaPagina(u"tsModelo28"_s, u"Modelo 28"_s);
    campoCodigo(p28, u"edClasseGas"_s, u"Classe de consumo de gás"_s, 2, vClassesEnergia,
                &TCompDadosNF::CLASSECONSUMO,
                u"Classe de consumo de gás não pode ficar em branco."_s);
    campoAliquota(p28, u"edAliquota28"_s);
    QWidget *p29 = criaPagina(u"tsModelo29"_s, u"Modelo 29"_s);
    campoCodigo(p29, u"edClasseAgua"_s, u"Classe de consumo de água"_s, 2, vClassesAgua,
                &TCompDadosNF::CLASSECONSUMO,
                u"Classe de consumo de água não pode ficar em branco."_s);
    campoAliquota(p29, u"edAliquota29"_s);
    QWidget *pXX = criaPagina(u"tsModeloXX"_s, u"Modelo XX"_s);
    campoAliquota(pXX, u"edAliquotaXX"_s);
    vPaginaDoModelo = {{u"06"_s, 0}, {u"21"_s, 1}, {u"22"_s, 2}, {u"28"_s, 3}, {u"29"_s, 4}};
    for (const QString &m : {u"07"_s, u"08"_s, u"8B"_s, u"09"_s, u"10"_s, u"11"_s, u"26"_s,
                             u"27"_s})
        vPaginaDoModelo.insert(m, 5);

    btnOk = new QPushButton(u"&Ok"_s, this);
    btnOk->setObjectName(u"btnOk"_s);
    btnOk->setAutoDefault(false);
    btnCancelar = new QPushButton(u"&Cancelar"_s, this);
    btnCancelar->setObjectName(u"btnCancelar"_s);
    btnCancelar->setAutoDefault(false);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Paginas);
    auto *botoes = new QHBoxLayout;
    botoes->addWidget(btnOk);
    botoes->addWidget(btnCancelar);
    layout->addLayout(botoes);
    connect(btnOk, &QPushButton::clicked, this, [this] { protegido(this, [this] { btnOkClick(); }); });
    connect(btnCancelar, &QPushButton::clicked, this, &QDialog::reject);
}

TFCompDadosNF::~TFCompDadosNF() = default;

QWidget *TFCompDadosNF::criaPagina(const QString &pNome, const QString &pTitulo)
{
    auto *pagina = new QWidget(Paginas);
    pagina->setObjectName(pNome);
    pagina->setWindowTitle(pTitulo);
    new QFormLayout(pagina);
    Paginas->addWidget(pagina);
    return pagina;
}

TFCompDadosNF::TCampoCodigo *
TFCompDadosNF::campoCodigo(QWidget *pPagina, const QString &pNome, const QString &pRotulo,
                           int pLargura, const QMap<QString, QString> &pTabela,
                           QString TCompDadosNF::*pDestino, const QString &pMensagem)
{
    auto campo = std::make_unique<TCampoCodigo>();
    campo->Edit = new QLineEdit(pPagina);
    campo->Edit->setObjectName(pNome);
    campo->Edit->setMaxLength(pLargura);
    campo->Lookup = new QComboBox(pPagina);
    campo->Lookup->setObjectName(u"lkp"_s + pNome.mid(2));
    campo->Tabela = &pTabela;
    campo->Largura = pLargura;
    campo->MensagemVazio = pMensagem;
    campo->Destino = pDestino;
    auto *linha = new QHBoxLayout;
    linha->addWidget(campo->Edit);
    linha->addWidget(campo->Lookup);
    static_cast<QFormLayout *>(pPagina->layout())->addRow(pRotulo, linha);
    TCampoCodigo *c = campo.get();
    campo->Edit->installEventFilter(this);
    campo->Lookup->installEventFilter(this);
    connect(c->Edit, &QLineEdit::textEdited, this, [this, c](const QString &pTexto) {
        if (pTexto.isEmpty()) {
            vDados.*(c->Destino) = u"0"_s;
            c->Lookup->setCurrentIndex(-1);
        }
    });
    connect(c->Lookup, &QComboBox::activated, this, [c, this](int pIndice) {
        const QString codigo = c->Lookup->itemData(pIndice).toString();
        c->Edit->setText(codigo);
        vDados.*(c->Destino) = codigo;
    });
    vCampos.push_back(std::move(campo));
    return c;
}

QLineEdit *TFCompDadosNF::campoAliquota(QWidget *pPagina, const QString &pNome)
{
    auto *campo = new QLineEdit(pPagina);
    campo->setObjectName(pNome);
    static_cast<QFormLayout *>(pPagina->layout())->addRow(u"Alíquota do icms"_s, campo);
    campo->installEventFilter(this);
    connect(campo, &QLineEdit::textEdited, this, [this](const QString &pTexto) {
        bool ok = false;
        const double valor = g_brasilCompDadosNF.toDouble(pTexto, &ok);
        vAliquota = ok ? valor : 0.0;
    });
    vAliquotas.append(campo);
    return campo;
}

void TFCompDadosNF::carregaTabelas()
{
    const auto carrega = [this](const QString &pTabela, QMap<QString, QString> &pDestino) {
        pDestino.clear();
        TQueryBdeDbExpress qry(vConexao);
        qry.SQL(u"SELECT CODIGO, DESCRICAO FROM "_s + pTabela + u" ORDER BY CODIGO"_s);
        qry.Open();
        for (; !qry.Eof(); qry.Next())
            pDestino.insert(qry.Fields(0).AsString().trimmed(), qry.Fields(1).AsString());
    };
    carrega(u"SPEDENERGIACCONSUMO"_s, vClassesEnergia);
    carrega(u"SPEDENERGIATPLIGACAO"_s, vTiposLigacao);
    carrega(u"SPEDENERGIAGTENSAO"_s, vGruposTensao);
    carrega(u"SPEDAGUACCONSUMO"_s, vClassesAgua);
    carrega(u"SPEDCOMUNITPASSINANTE"_s, vTiposAssinante);
    for (const auto &campo : vCampos) {
        campo->Lookup->clear();
        for (auto it = campo->Tabela->cbegin(); it != campo->Tabela->cend(); ++it)
            campo->Lookup->addItem(it.value(), it.key());
        campo->Lookup->setCurrentIndex(-1);
        campo->Edit->clear();
    }
}

bool TFCompDadosNF::FBuscaDados(const QString &Modelo, const TChaveNotaEntrada &objChaveNota,
                                TTipoTela TipoTela)
{
    vAliquota = 0.0;
    vModelo = Modelo;
    carregaTabelas();
    vDados = TCompDadosNF();
    vDados.CODEMPRESA = objChaveNota.CodEmpresa;
    vDados.CODFORNEC = objChaveNota.CodFor;
    vDados.NUMERONF = objChaveNota.NumNF;
    const bool produtos = TipoTela == TTipoTela::tpEntradaoProdutos;
    vDados.PRODMAT = produtos ? u"P"_s : u"M"_s;

    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(u"SELECT MODELO FROM "_s + (produtos ? u"NFENTRC"_s : u"NFENTRCMAT"_s)
            + u" WHERE CODEMPRESA = :CODEMPRESA AND CODFORNEC = :CODFORNEC "
              "AND NUMERONF = :NUMERONF"_s);
    qry.ParamByName(u"CODEMPRESA"_s).AsString(vDados.CODEMPRESA);
    qry.ParamByName(u"CODFORNEC"_s).AsString(vDados.CODFORNEC);
    qry.ParamByName(u"NUMERONF"_s).AsString(vDados.NUMERONF);
    qry.Open();
    // the stored data are shown again only for the model the invoice was stored with
    if (!qry.Eof() && qry.Fields(0).AsString().trimmed() == Modelo) {
        TCompDadosNFDAO(vConexao).PPreencheObj(
            vDados, {vDados.CODEMPRESA, vDados.CODFORNEC, vDados.NUMERONF, vDados.PRODMAT});
        preencheCampos();
    }
    qry.Close();

    if (!vPaginaDoModelo.contains(Modelo))
        return true;
    const int pagina = vPaginaDoModelo.value(Modelo);
    Paginas->setCurrentIndex(pagina);
    if (pagina == 5)
        Paginas->currentWidget()->setWindowTitle(u"Modelo "_s + Modelo);
    return exec() == QDialog::Accepted;
}

void TFCompDadosNF::preencheCampos()
{
    for (const auto &campo : vCampos) {
        const QString codigo = vDados.*(campo->Destino);
        campo->Edit->setText(codigo);
        campo->Lookup->setCurrentIndex(campo->Lookup->findData(codigo));
    }
    vAliquota = vDados.ALIQICMS;
    for (QLineEdit *aliquota : vAliquotas)
        aliquota->setText(g_brasilCompDadosNF.toString(vDados.ALIQICMS));
}

void TFCompDadosNF::showEvent(QShowEvent *pEvento)
{
    QDialog::showEvent(pEvento);
    TThreadDataAnalyticsRest::EnviaRotina(u"CompDadosNF"_s, windowTitle());
}

bool TFCompDadosNF::validaCodigo(TCampoCodigo &pCampo)
{
    const QString texto = pCampo.Edit->text().trimmed();
    if (texto.isEmpty())
        return true;
    const QString codigo = funcoes::StrZero(texto, pCampo.Largura);
    pCampo.Edit->setText(codigo);
    if (!pCampo.Tabela->contains(codigo)) {
        TMessageUtil::Alerta(u"Código não cadastrado."_s, pCampo.Edit);
        pCampo.Edit->clear();
        pCampo.Lookup->setCurrentIndex(-1);
        pCampo.Edit->setFocus();
        return false;
    }
    pCampo.Lookup->setCurrentIndex(pCampo.Lookup->findData(codigo));
    vDados.*(pCampo.Destino) = codigo;
    return true;
}

bool TFCompDadosNF::validaAliquotaAoSair(QLineEdit *pCampo)
{
    if (vAliquota < 0) {
        TMessageUtil::Alerta(u"Alíquota do icms não pode ser menor que 0."_s, pCampo);
        return false;
    }
    if (vAliquota > 100) {
        TMessageUtil::Alerta(u"Alíquota do icms deve ser menor ou igual a 100."_s, pCampo);
        return false;
    }
    return true;
}

bool TFCompDadosNF::eventFilter(QObject *pObjeto, QEvent *pEvento)
{
    if (!enterCompDadosNF(pEvento))
        return QDialog::eventFilter(pObjeto, pEvento);
    for (const auto &campo : vCampos)
        if (pObjeto == campo->Edit) {
            if (validaCodigo(*campo))
                focusNextChild();
            return true;
        }
    for (const auto &campo : vCampos)
        if (pObjeto == campo->Lookup) {
            // with no code typed, Enter opens the list to choose from
            if (campo->Edit->text().trimmed().isEmpty())
                campo->Lookup->showPopup();
            else
                focusNextChild();
            return true;
        }
    for (QLineEdit *aliquota : vAliquotas)
        if (pObjeto == aliquota) {
            if (validaAliquotaAoSair(aliquota))
                focusNextChild();
            return true;
        }
    return QDialog::eventFilter(pObjeto, pEvento);
}

void TFCompDadosNF::btnOkClick()
{
    if (vAliquota < 0) {
        TMessageUtil::Alerta(u"Alíquota do icms não pode ser menor que 0."_s);
        return;
    }
    if (vAliquota > 100) {
        TMessageUtil::Alerta(u"Alíquota do icms deve ser menor que 100."_s);
        return;
    }
    vDados.ALIQICMS = vAliquota;
    QWidget *pagina = Paginas->currentWidget();
    for (const auto &campo : vCampos) {
        if (!pagina->isAncestorOf(campo->Edit))
            continue;
        if (!validaCodigo(*campo))
            return;
        bool ok = false;
        const int codigo = campo->Edit->text().trimmed().toInt(&ok);
        if (!ok || codigo <= 0) {
            TMessageUtil::Alerta(campo->MensagemVazio, campo->Edit);
            campo->Edit->setFocus();
            return;
        }
    }
    accept();
}
