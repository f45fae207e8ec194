#include "purchasing/PesqEntradaProdutos.h"

#include "core/net/uThreadDataAnalyticsRest.h"
#include "core/session/USessao.h"
#include "core/ui/Protegido.h"
#include "core/ui/uDateUtil.h"
#include "core/ui/uMessageUtil.h"
#include "core/funcoes/funcoes.Texto.h"
#include "partners/customers/UFuncoesFormulario.h"
#include "partners/suppliers/PesqFornece.h"
#include "platform/EBase.h"
#include "purchasing/EntradaProdutosBO.h"
#include "purchasing/FornecedorBO.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

QLineEdit *campoPesqEntrada(const QString &pNome, QWidget *pPai)
{
    auto *campo = new QLineEdit(pPai);
    campo->setObjectName(pNome);
    return campo;
}

bool ehEnterPesqEntrada(QEvent *pEvento)
{
    if (pEvento->type() != QEvent::KeyPress)
        return false;
    const int tecla = static_cast<QKeyEvent *>(pEvento)->key();
    return tecla == Qt::Key_Return || tecla == Qt::Key_Enter;
}

} // namespace

TFPesqEntradaProdutos::TFPesqEntradaProdutos(TFbConexao &pConexao, QWidget *pParent)
    : QDialog(pParent)
    , vConexao(pConexao)
{
    setObjectName(u"FPesqEntradaProdutos"_s);
    setWindowTitle(u"Pesquisa de Entradas"_s);
    const auto soDigitos = [](QLineEdit *pCampo) {
        pCampo->setValidator(
            new QRegularExpressionValidator(QRegularExpression(u"[0-9]*"_s), pCampo));
    };
    edtNumNf = campoPesqEntrada(u"edtNumNf"_s, this);
    edtNumNf->setMaxLength(10);
    soDigitos(edtNumNf);
    CodFornece = campoPesqEntrada(u"CodFornece"_s, this);
    CodFornece->setMaxLength(6);
    soDigitos(CodFornece);
    NomeFornece = campoPesqEntrada(u"NomeFornece"_s, this);
    NomeFornece->setReadOnly(true);
    NomeFornece->setProperty("Tag", -1);
    DataIni = campoPesqEntrada(u"DataIni"_s, this);
    DataIni->setInputMask(u"99/99/9999"_s);
    DataFim = campoPesqEntrada(u"DataFim"_s, this);
    DataFim->setInputMask(u"99/99/9999"_s);
    CkDataEmissao = new QCheckBox(u"Data de Emissão"_s, this);
    CkDataEmissao->setObjectName(u"CkDataEmissao"_s);
    btnOk = new QPushButton(u"&Ok"_s, this);
    btnOk->setObjectName(u"btnOk"_s);
    btnLimpar = new QPushButton(u"&Limpar"_s, this);
    btnLimpar->setObjectName(u"btnLimpar"_s);
    btnCancelar = new QPushButton(u"&Cancelar"_s, this);
    btnCancelar->setObjectName(u"btnCancelar"_s);

    auto *layout = new QVBoxLayout(this);
    auto *form = new QFormLayout;
    form->addRow(u"Nota Fiscal"_s, edtNumNf);
    auto *fornecedor = new QHBoxLayout;
    fornecedor->addWidget(CodFornece);
    fornecedor->addWidget(NomeFornece);
    form->addRow(u"Fornecedor"_s, fornecedor);
    auto *periodo = new QHBoxLayout;
    periodo->addWidget(DataIni);
    periodo->addWidget(DataFim);
    form->addRow(u"Período"_s, periodo);
    layout->addLayout(form);
    layout->addWidget(CkDataEmissao);
    auto *botoes = new QHBoxLayout;
    for (QPushButton *b : {btnOk, btnLimpar, btnCancelar}) {
        b->setAutoDefault(false);
        botoes->addWidget(b);
    }
    layout->addLayout(botoes);

    for (QLineEdit *campo : {edtNumNf, CodFornece, DataIni, DataFim})
        campo->installEventFilter(this);
    connect(CodFornece, &QLineEdit::textChanged, this, [this](const QString &pTexto) {
        if (pTexto.isEmpty())
            NomeFornece->clear();
    });
    connect(btnOk, &QPushButton::clicked, this, [this] { protegido(this, [this] { btnOkClick(); }); });
    connect(btnLimpar, &QPushButton::clicked, this, [this] {
        limpa();
        edtNumNf->setFocus();
    });
    connect(btnCancelar, &QPushButton::clicked, this, [this] {
        MCancelar = true;
        limpa();
        reject();
    });
}

QString TFPesqEntradaProdutos::textoData(const QLineEdit *pCampo)
{
    QString digitos = pCampo->text();
    digitos.remove(u'/');
    return digitos.trimmed().isEmpty() ? QString() : pCampo->text();
}

void TFPesqEntradaProdutos::limpa()
{
    edtNumNf->clear();
    CodFornece->clear();
    NomeFornece->clear();
    DataIni->clear();
    DataFim->clear();
}

void TFPesqEntradaProdutos::showEvent(QShowEvent *pEvento)
{
    QDialog::showEvent(pEvento);
    MCancelar = false;
    edtNumNf->clear();
    CodFornece->clear();
    const QString hoje = TSessao::get().DataMov().toString(u"dd/MM/yyyy"_s);
    DataIni->setText(hoje);
    DataFim->setText(hoje);
    TThreadDataAnalyticsRest::EnviaRotina(u"PesqEntradaProdutos"_s, windowTitle());
    edtNumNf->setFocus();
}

bool TFPesqEntradaProdutos::CodForneceExit2(bool pComEnter)
{
    if (!CodFornece->isEnabled())
        return true;
    if (pComEnter && CodFornece->text().isEmpty()) {
        const QString codigo = PesqFornece::Pesquisa(vConexao, this);
        if (codigo.isEmpty()) {
            CodFornece->setFocus();
            return true;
        }
        CodFornece->setText(codigo);
    }
    if (CodFornece->text().isEmpty())
        return true;
    if (CodFornece->text().size() < 6)
        CodFornece->setText(funcoes::StrZero(CodFornece->text(), 6));
    const std::optional<TFornecedor> fornecedor =
        TFornecedorBO::getInstancia().RetornaFornecedor(CodFornece->text());
    if (!fornecedor) {
        TMessageUtil::Alerta(u"Fornecedor não cadastrado!"_s, CodFornece);
        CodFornece->clear();
        CodFornece->setFocus();
        return false;
    }
    NomeFornece->setText(fornecedor->Nome);
    return true;
}

bool TFPesqEntradaProdutos::validaDataIni()
{
    try {
        QString ini = textoData(DataIni);
        if (!ini.isEmpty()) {
            ini = TDateUtil::MontaData(ini);
            if (ini.isEmpty())
                throw EBase(u"Data inicial inválida."_s);
        } else {
            ini = u"01/01/1950"_s;
        }
        DataIni->setText(ini);
        TDateUtil::ValidaData(ini, u"Data inicial"_s);
        if (!textoData(DataFim).isEmpty())
            TDateUtil::ValidaPeriodo(ini, DataFim->text(), u"Data inicial"_s, u"data final"_s,
                                     u"Ini"_s, true);
        return true;
    } catch (const EBase &e) {
        TMessageUtil::Alerta(e.Message());
        QLineEdit *campo = e.Message().contains(u"final inválida"_s) ? DataFim : DataIni;
        campo->clear();
        campo->setFocus();
        return false;
    }
}

bool TFPesqEntradaProdutos::validaDataFim()
{
    try {
        QString fim = textoData(DataFim);
        if (!fim.isEmpty()) {
            fim = TDateUtil::MontaData(fim);
            if (fim.isEmpty())
                throw EBase(u"Data final inválida."_s);
        } else {
            fim = u"01/01/2999"_s;
        }
        DataFim->setText(fim);
        TDateUtil::ValidaData(fim, u"Data final"_s);
        TDateUtil::ValidaPeriodo(DataIni->text(), fim, u"Data inicial"_s, u"Data final"_s,
                                 u"Fim"_s, true);
        return true;
    } catch (const EBase &e) {
        TMessageUtil::Alerta(e.Message());
        QLineEdit *campo =
            textoData(DataIni).isEmpty() && !textoData(DataFim).isEmpty() ? DataIni : DataFim;
        campo->clear();
        campo->setFocus();
        return false;
    }
}

void TFPesqEntradaProdutos::btnOkClick()
{
    if (!CodForneceExit2(false) || !validaDataIni() || !validaDataFim())
        return;
    try {
        vListaNfs = TEntradaProdutosBO::getInstancia().RetornaListaNotas(
            TSessao::get().Filial().Codempresa, CodFornece->text(), DataIni->text(),
            DataFim->text(), CkDataEmissao->isChecked(), edtNumNf->text().trimmed());
    } catch (const std::exception &e) {
        const QString texto = dynamic_cast<const EBase *>(&e)
            ? static_cast<const EBase &>(e).Message()
            : QString::fromUtf8(e.what());
        TMessageUtil::Erro(u"Falha ao pesquisar notas: \r"_s + texto);
        return;
    }
    if (!vListaNfs || vListaNfs->isEmpty()) {
        TMessageUtil::Alerta(u"Nenhum registro encontrado para os filtros informados."_s);
        limpa();
        return;
    }
    accept();
}

bool TFPesqEntradaProdutos::eventFilter(QObject *pObjeto, QEvent *pEvento)
{
    if (ehEnterPesqEntrada(pEvento)) {
        bool segue = true;
        if (pObjeto == CodFornece)
            segue = CodForneceExit2(true);
        else if (pObjeto == DataIni)
            segue = validaDataIni();
        else if (pObjeto == DataFim)
            segue = validaDataFim();
        if (segue)
            focusNextChild();
        return true;
    }
    return QDialog::eventFilter(pObjeto, pEvento);
}

void TFPesqEntradaProdutos::keyPressEvent(QKeyEvent *pEvento)
{
    switch (pEvento->key()) {
    case Qt::Key_Escape:
        MCancelar = true;
        if (textoData(DataIni).isEmpty() && textoData(DataFim).isEmpty()) {
            reject();
        } else {
            limpa();
            DataIni->setFocus();
        }
        return;
    case Qt::Key_Up:
        UFuncoesFormulario::TrataTeclaAcima(this, pEvento->key());
        return;
    default:
        QDialog::keyPressEvent(pEvento);
    }
}
